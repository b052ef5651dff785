/*
 * Pins the JSON of the game's requests, events and answers, and the limits that the decoders
 * enforce. Requests are compared with their exact text in both directions. Events are encoded from
 * values that the encoder lets through and the decoder must refuse, so the checks rest with the
 * receiving side. Answers are arrays with the error first and the record second. The tests share
 * no state.
 */
#include "protocol/events.h"
#include "protocol/requests.h"

#include <gtest/gtest.h>

namespace vendaro::protocol {
namespace {

TEST(Requests, EveryRequestHasItsWireForm)
{
    // An unset value has two forms, and the difference matters on the wire: playerConnect and
    // joinRoom write null, while a fold leaves out its amount and passTurn false leaves out its
    // argument.
    const std::pair<Request, std::string> cases[] = {
        {PlayerConnect{"आशा", "usr1", false, "d", "linux", "India", {}, "NTAw"},
         R"(["playerConnect",{"name":"आशा","profilePic":"usr1","isRobot":false,"deviceId":"d",)"
         R"("platform":"linux","countryFlag":"India","facebookId":null,"meta":"NTAw",)"
         R"("deviceToken":null}])"},
        {JoinRoom{2, true, {}, "usa"},
         R"(["joinRoom",{"roomSize":2,"isPrivate":true,"privateRoomCode":null,)"
         R"("boardCountry":"usa"}])"},
        {AppInForeground{"r", "p"}, R"(["appInForeground",{"roomId":"r","playerId":"p"}])"},
        {PlayerReconnect{"r", "p"}, R"(["playerReconnect",{"roomId":"r","playerId":"p"}])"},
        {GetRoomConfiguration{}, R"(["getRoomConfiguration"])"},
        {RollDice{6}, R"(["rollDice",{"diceValue":6}])"},
        {PassTurn{false}, R"(["passTurn"])"},
        {PassTurn{true}, R"(["passTurn",true])"},
        {BuyCity{1}, R"(["buyCity",{"cityIndex":1}])"},
        {MortgageCity{1}, R"(["mortgageCity",{"cityIndex":1}])"},
        {RedeemCity{1}, R"(["redeemCity",{"cityIndex":1}])"},
        {BuildHouseHotel{1, 4}, R"(["buildHouseHotel",{"cityIndex":1,"houseToBuild":4}])"},
        {SellHouseHotel{1, 2}, R"(["sellHouseHotel",{"cityIndex":1,"houseToSell":2}])"},
        {SendTradeOffer{1, 0}, R"(["sendTradeOffer",{"cityIndex":1,"offerAmount":0}])"},
        {SendTradeDecision{1, 9, 3, true},
         R"(["sendTradeDecision",{"cityIndex":1,"offerAmount":9,"buyerIndex":3,"decision":true}])"},
        {PlayerBankrupt{}, R"(["playerBankrupt"])"},
        {InitiateAuction{5}, R"(["initiateAuction",{"cityIndex":5}])"},
        {SendBid{"bid", 5, 20}, R"(["sendBid",{"action":"bid","cityIndex":5,"amount":20}])"},
        {SendBid{"fold", 5}, R"(["sendBid",{"action":"fold","cityIndex":5}])"},
        {SendMessage{1, "😀"}, R"(["sendMessage",{"receiverIndex":1,"message":"😀"}])"},
        {GetPlayerScoreInfo{"p"}, R"(["getPlayerScoreInfo",{"playerId":"p"}])"},
        {AppInBackground{}, R"(["appInBackground"])"},
        {QuitGame{}, R"(["quitGame"])"},
    };
    for (const auto& [request, body] : cases) {
        EXPECT_EQ(encodeRequest(request), body);
        const auto decoded = decodeRequest(body);
        // The streamed part is evaluated only when the assertion fails, so failure() is not asked
        // of a request that decoded.
        ASSERT_TRUE(decoded) << body << decoded.failure().message;
        // Encoding the decoded request again shows that no field was lost, without needing to
        // compare two requests directly.
        EXPECT_EQ(encodeRequest(*decoded), body);
    }
}

TEST(Requests, MalformedOnesAreRejected)
{
    // 4294967297 is 2^32 + 1 and would turn into city 1 if it were cut to 32 bits. The last body
    // is balanced but nested 100,001 deep, so it has to be refused without exhausting the stack.
    const std::string bodies[] = {
        "",
        "{}",
        "[]",
        "[7]",
        R"(["noSuchThing"])",
        R"(["rollDice"])",
        R"(["rollDice",{}])",
        R"(["rollDice",{"diceValue":7}])",
        R"(["rollDice",{"diceValue":"3"}])",
        R"(["rollDice",{"diceValue":2.5}])",
        R"(["buyCity",{"cityIndex":4294967297}])",
        R"(["sendBid",{"action":"bid","cityIndex":1}])",
        R"(["passTurn","yes"])",
        R"(["sendTradeOffer",{"cityIndex":1,"offerAmount":-1}])",
        R"(["sendMessage",{"receiverIndex":1,"message":5}])",
        encodeRequest(SendMessage{1, std::string(limits::chatLine.max + 1, 'x')}),
        R"(["passTurn",)" + std::string(100'000, '[') + std::string(100'001, ']')};
    for (const std::string& body : bodies)
        EXPECT_FALSE(decodeRequest(body)) << body.substr(0, 80);
}

TEST(Events, ValuesAreReadLeniently)
{
    const auto bid = decodeEvent(R"(["receiveBid",{"action":null,"bidAmount":"120","cityIndex":4.6,
        "isDone":"TRUE","lastBidder":null,"nextBidder":1,"extra":[]}])");
    ASSERT_TRUE(bid);
    // Null becomes an empty text or 0, "120" becomes 120, 4.6 is rounded to 5, "TRUE" counts as
    // true, and the unknown key is ignored.
    EXPECT_EQ(encodeEvent(*bid), encodeEvent(ReceiveBid{"", 120, 5, true, 0, 1}));
}

TEST(Events, ANewcomersNumbersCountOnlyAsText)
{
    std::string body = encodeEvent(NewPlayerJoin{{.score = 300, .isRobot = true}});
    EXPECT_EQ(std::get<NewPlayerJoin>(*decodeEvent(body)).player.score, 300);
    // Taking the quotes off leaves valid JSON whose score is a number and whose isRobot is a
    // boolean. Unlike the values of a bid, these are then passed over, and the player equals a
    // default one.
    body.replace(body.find(R"("300")"), 5, "300");
    body.replace(body.find(R"("true")"), 6, "true");
    EXPECT_EQ(std::get<NewPlayerJoin>(*decodeEvent(body)).player, PlayerDetail{});
}

TEST(Events, ValuesOutOfRangeDropTheEvent)
{
    // With two seats the valid indexes are 0 and 1, so a 2 is out of range. Squares end at 25,
    // buildings on a square at four, and a sale needs at least one building.
    const Event events[] = {
        StartBoard{2, 0, 0, 999},
        MoveTokenPosition{0, 1, 0},
        MoveTokenPosition{1, 1, 2},
        BoughtCity{"", 0, 26},
        LandOnTaxableProperty{"", 0, 1, -2'000'000'000},
        LandOnRentableProperty{"", 0, 1, -5},
        BuiltHouseHotel{"", 0, 1, 5, 10},
        SoldHouseHotel{"", 0, 1, 0, 10},
        PlayerWon{"", -1},
        NewMessage{"hi", 2},
    };
    for (const Event& event : events)
        EXPECT_FALSE(decodeEvent(encodeEvent(event), 2)) << encodeEvent(event);
    // A missing number is not read as seat 0, which would name the wrong winner.
    EXPECT_FALSE(decodeEvent(R"(["playerWon",{"winnerPlayerId":"p"}])"));
}

TEST(Events, ASnapshotIsCheckedWhole)
{
    ReconnectionDataObject good{.cities = {{"Oslo", 1, 1, 2, 1}}, .isActive = true};
    // Two seats are listed, which makes 1 the highest valid turn index. The first has a negative
    // score, since a seat in debt is still valid.
    good.ownership = {{.score = -50}, {"p", "PLAYING", {0}, {.PINK = 2}, {0}, 9, 25}};
    const auto decoded = decodeEvent(encodeEvent(NextTurn{"p", 1, good}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::get<NextTurn>(*decoded).syncData, good);
    // An inactive snapshot may come without seats, even though the turn index is 1.
    EXPECT_TRUE(decodeEvent(encodeEvent(NextTurn{"p", 1, {.isActive = false}})));
    EXPECT_FALSE(decodeEvent(encodeEvent(NextTurn{"p", 2, good})));

    using Snapshot = ReconnectionDataObject;
    void (*const faults[])(Snapshot&) = {
        [](Snapshot& s) { s.cities.resize(27); },
        [](Snapshot& s) { s.cities[0].owner = 2; },
        [](Snapshot& s) { s.cities[0].owner = -1; },
        [](Snapshot& s) { s.cities[0].propertyCount = 5; },
        [](Snapshot& s) { s.cities[0].availabilityStatus = 4; },
        [](Snapshot& s) { s.ownership.resize(5); },
        [](Snapshot& s) { s.ownership[1].ownedCities = {26}; },
        [](Snapshot& s) { s.ownership[1].tokenPosition = -1; },
        [](Snapshot& s) { s.currentTurnIndex = 2; },
    };
    for (const auto fault : faults) {
        // Each fault is applied to a fresh copy, so a refusal is due to that one change and not to
        // those before it.
        Snapshot bad = good;
        fault(bad);
        const std::string body = encodeEvent(NextTurn{"p", 1, bad});
        EXPECT_FALSE(decodeEvent(body)) << body;
    }
}

TEST(Answers, ErrorsComeFirstAndRecordsAsText)
{
    const auto refused = decodeAnswer<RoomObject>(encodeAnswer(Refusal{"Full"}));
    EXPECT_TRUE(refused.failure().refused);
    EXPECT_EQ(refused.failure().message, "Full");
    EXPECT_EQ(refused.failure().reason, ""); // as an older server or a stock peer sends it
    const auto named = decodeAnswer<Accepted>(encodeAnswer(Refusal::of(refusals::roomSeats, "4")));
    EXPECT_EQ(named.failure().message, "This room is for 4 players.");
    EXPECT_EQ(named.failure().reason, "roomSeats");
    EXPECT_EQ(named.failure().detail, "4");
    // An empty object in the error's place still counts as a refusal, whereas an empty array is an
    // acceptance.
    EXPECT_TRUE(decodeAnswer<Accepted>("[{}]").failure().refused);
    EXPECT_TRUE(decodeAnswer<Accepted>("[]"));

    EXPECT_EQ(decodeAnswer<RoomObject>(R"([null,"{\"_id\":\"r\",\"maxPlayer\":2}"])")->_id, "r");
    // The record must arrive as JSON text inside the JSON. A plain object is a malformed answer,
    // and so a failure but not a refusal by the server.
    EXPECT_FALSE(decodeAnswer<RoomObject>(R"([null,{"maxPlayer":2}])").failure().refused);

    const RoomObject room{"123456", true, "r", 4, {{.name = "Ana"}}};
    const auto answer = decodeAnswer<ReconnectAnswer>(encodeAnswer(ReconnectAnswer{room}));
    EXPECT_EQ(std::get<RoomObject>(answer->room), room);
}

} // namespace
} // namespace vendaro::protocol
