#include "app/window/sprite_provider.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace vendaro {
namespace {

QImage served(SpriteProvider& provider, const QString& id, QSize box)
{
    QSize size;
    QImage image = provider.requestImage(id, &size, box);
    EXPECT_EQ(size, image.size()) << id.toStdString();
    return image;
}

// A provider that has drawn a sprite before serves it again, in other tints and corners and at
// other sizes, exactly as one that draws it for the first time.
TEST(Sprites, ServedAgainAreTheSameAsDrawnAfresh)
{
    struct Request {
        const char* id;
        QSize box;
    };
    const Request requests[] = {
        {"0/ffffff/Sprites%2Fdice4", {56, 56}},
        {"0/de392a/Sprites%2Fdice4", {56, 56}},
        {"0/ffffff/Sprites%2Fdice4", {56, 56}},   // untinted after a tint
        {"0/ffc655/Sprites%2Fdice4", {30, 30}},   // the same sprite at another size
        {"12/1ca1fc/Sprites%2Fdice4", {56, 56}},  // rounded corners
        {"0/ffffff/Sprites%2Fdice4", {56, 56}},   // square after rounded
        {"0/ffffff/Sprites%2Fdice4", {300, 300}}, // too large to keep, and drawn each time
        {"0/5c5c5c/Sprites%2Fdice4", {300, 300}},
        {"0/ffffff/Sprites%2Fnothing_of_the_kind", {40, 40}},
    };
    SpriteProvider servesAgain;
    for (const auto& [id, box] : requests) {
        SCOPED_TRACE(std::string(id) + " at " + std::to_string(box.width()));
        SpriteProvider fresh;
        EXPECT_EQ(served(servesAgain, id, box), served(fresh, id, box));
    }
}

} // namespace
} // namespace vendaro
