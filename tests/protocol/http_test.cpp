/*
 * Checks how HTTP requests are escaped and parsed, and how answers are sorted into data, no data,
 * refusal and plain failure. Requests go through encodeApiRequest and back through
 * decodeApiRequest; answers are mostly written out by hand, so that odd shapes can be tried.
 */
#include "protocol/http_answers.h"
#include "protocol/http_requests.h"

#include <gtest/gtest.h>

namespace vendaro::protocol {
namespace {

TEST(HttpRequests, FieldsAreEscapedAndInOrder)
{
    const HttpRequest create =
        encodeApiRequest(CreatePlayer{"linux", "A&é b", "usr1", "India", "MA==", {"d", "f", "a"}});
    EXPECT_EQ(create.body, "platform=linux&name=A%26%C3%A9%20b&profilePic=usr1&countryFlag=India"
                           "&meta=MA%3D%3D&facebookId=f&deviceId=d");
    EXPECT_EQ(std::get<CreatePlayer>(*decodeApiRequest(create)).name, "A&é b");

    EXPECT_EQ(encodeApiRequest(UpdatePlayer{"p", "Ana"}).body, R"({"playerId":"p","name":"Ana"})");

    const HttpRequest check = encodeApiRequest(CheckRoomAvailability{2, "1 /2"});
    // The slash in the code becomes %2F; left as it is, it would split the code into two path
    // segments.
    EXPECT_EQ(check.target, "/checkRoomAvailability/2/1%20%2F2");
    EXPECT_EQ(std::get<CheckRoomAvailability>(*decodeApiRequest(check)).privateRoomCode, "1 /2");
}

TEST(HttpRequests, MalformedOnesAreRejected)
{
    // "%F" is an escape cut short, while "%FF" is a complete one whose byte is not valid UTF-8.
    const HttpRequest requests[] = {
        {"POST", "/getProfile/", "", "deviceId=%F"},
        {"POST", "/getProfile/", "", "deviceId=%FF"},
        {"POST", "/player/", "", "deviceId=d&name=" + std::string(65, 'x')},
        {"PUT", "/player/", "", R"({"playerId":"p","meta":5})"},
        {"GET", "/checkRoomAvailability/two/123456"},
    };
    for (const HttpRequest& request : requests)
        EXPECT_FALSE(decodeApiRequest(request)) << request.target << request.body;
}

TEST(HttpAnswers, NoDataMeansNoPlayer)
{
    // Two layers are read here: the answer itself decodes, and the optional inside it is empty.
    for (const char* body : {R"({"status":true})", R"({"status":true,"data":{}})"})
        EXPECT_FALSE(decodeProfile({200, body})->has_value());
    EXPECT_TRUE(decodeProfile({200, R"({"data":{}})"}).failure().refused);
    EXPECT_FALSE(decodeProfile({200, R"({"status":true,"data":{"score":1}})"}));
}

TEST(HttpAnswers, RowsAreReadByPosition)
{
    // The keys z to u carry no meaning: the first value is the score and the fourth the name,
    // whatever they are called.
    const auto board = decodeLeaderboard({200, R"({"status":true,"data":[
        [{"z":900,"y":"India","x":null,"w":"Ana","v":"usr2","u":1}], []]})"});
    ASSERT_TRUE(board);
    EXPECT_EQ(board->rows.at(0).score, "900");
    EXPECT_EQ(board->rows.at(0).name, "Ana");
    EXPECT_FALSE(board->own);
    EXPECT_FALSE(decodeLeaderboard({200, R"({"status":true,"data":[[[1,2,3]],[]]})"}));
}

TEST(HttpAnswers, TheRoomCheckGoesByStatusCode)
{
    // The result is the failure, so an empty one means that the room can be joined.
    EXPECT_FALSE(decodeRoomAvailability({200, "anything"}));
    EXPECT_EQ(decodeRoomAvailability(encodeHttpError(404, "No room"))->message, "No room");
    EXPECT_FALSE(decodeRoomAvailability({502, "<html>"})->refused);
}

} // namespace
} // namespace vendaro::protocol
