// The Sprites menu and the Sprite # dialog.
#include "support/editor_test.h"

namespace gravelop {
namespace {

using SpriteChoice = EditorTest;

TEST_F(SpriteChoice, ThePopupListsTheSpritesAndAChoiceTurnsSpriteModeOn) {
    openSky(5, 5);
    // The test script names sprite 3 twice, as Q&A and as The_Player. The menu shows the player as
    // 255, with a space for the underscore.
    EXPECT_THAT(itemsOf("Sprites"), ElementsAre("(1) Short", "(2) Tall", "(3) Q&A",
                                                "(255) The Player", "-", "(0) Other Sprite "));
    type("S");
    EXPECT_EQ(front().pos(), clientArea().mapToGlobal(QPoint()));
    // With nothing selected, the first Up wraps to the last item, the second skips the separator
    // to sprite 255, and Return chooses it.
    for (const int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Return})
        press(key);
    EXPECT_EQ(brush.curSprite, 255);
    EXPECT_THAT(checkedIn("Sprites"), ElementsAre("(255) The Player"));
    EXPECT_THAT(checkedIn("Settings"), ElementsAre("Sprite Mode"));
}

TEST_F(SpriteChoice, TheDialogTakesAnyWordSignedOrNotAndIgnoresTheRest) {
    openSky(5, 5);
    // Negative numbers wrap to 16 bits: -1 becomes 65535 and -32768 becomes 32768. "#FF" is read
    // as hexadecimal.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"-1", "(65535) Other Sprite "}, {"-32768", "(32768) Other Sprite "},
        {"4", "(4) Other Sprite "},      {"#FF", "(255) The Player"},
        {"0", "(0) Other Sprite "},      {"2.0", "(2) Tall"}};
    for (const auto& [text, item] : cases) {
        enterSpriteNumber(text);
        EXPECT_THAT(checkedIn("Sprites"), ElementsAre(item));
    }

    // Turns off the Sprite Mode that the last choice turned on, so a refused text that still chose
    // a sprite would show.
    type(" ");
    for (const char* text : {"-32769", "65536", "1e30", "2.5", ""}) {
        enterSpriteNumber(text);
        EXPECT_EQ(&front(), &mainWindow());
    }
    EXPECT_FALSE(modes.spriteMode);
    // The refused texts left the 2 from "2.0" in place, in the item's label and in the field.
    choose("Sprites", "(2) Other Sprite ");
    EXPECT_THAT(fieldTexts(), ElementsAre("2"));
}

} // namespace
} // namespace gravelop
