/*
 * Fills in the feedback form, sends it and checks the refusals, the length limit and the masking
 * of characters; the last test clears the chat history from the same settings list. `openFeedback`
 * reaches the form through the player's head and the role window. The title is an ordinary edit
 * box, while the text sits in a `FeedbackTextInput` that wraps a text field, which `textField`
 * fetches.
 */
#include "Engine/ui/EditBox.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/shell/settings/QOR_RoleInformationLayer.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Game/social/feedback/FeedbackTextInput.h"
#include "Game/social/feedback/QOR_FeedbackLayerMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

QOR_FeedbackLayerMain& openFeedback(Pilot& player)
{
    player.tap("onHeadClikced");
    player.window<QOR_RoleInformationLayer>();
    // The row is scrolled into view first, as a tap has to land on it.
    player.scrollTo("Tell us about a problem or an idea.");
    player.tap("onBtn1Click", {.row = "Tell us about a problem or an idea."});
    return player.window<QOR_FeedbackLayerMain>();
}

engine::TextField& textField(Pilot& player)
{
    return *player.find<FeedbackTextInput>()->getTextField();
}

} // namespace

TEST(Feedback, ATitleAndATextAreTypedSentAndThanked)
{
    Pilot player(Start::Veteran);
    openFeedback(player);
    player.shot("feedback_empty");
    player.tap("onConfirmClicked");
    player.expectText("Give your feedback a title.");

    player.fill(0, "Lost coins");
    player.tap("onConfirmClicked");
    player.expectText("Write a few words first.");
    // The title is asked for first and the text second, and neither refusal sends anything.
    EXPECT_TRUE(player.sandbox().requests(10134).empty());

    // A tap inside the text opens the keyboard for it, and what is typed goes in.
    player.tap(*player.find<FeedbackTextInput>());
    ASSERT_TRUE(textField(player).hasKeyboard());
    player.type("The shop took my coins twice.");
    player.wait(3);
    player.shot("feedback_typed");
    player.tap("onConfirmClicked");
    EXPECT_EQ(player.sandbox().requests(10134).back(),
              sandbox::encode(std::string("Lost coins"), std::string("The shop took my coins twice.")));
    player.expectText("Thank you! Your feedback was sent.");
    EXPECT_EQ(player.find<engine::EditBox>()->placeholder(), "Anything else?");
    // The title stays after sending, so the next tap on confirm can send again without new typing
    // and meet the refusal set up for it.
    EXPECT_EQ(player.find<engine::EditBox>()->text(), "Lost coins");

    player.sandbox().replyNext(10134, 10135, u8{2});
    player.tap("onConfirmClicked");
    player.expectText("You have sent feedback very recently.");
    player.tap("onCloseClick");
    player.window<QOR_RoleInformationLayer>();
}

TEST(Feedback, TheTextTakesNoMoreOnceFullAndMasksWhatCannotBeShown)
{
    Pilot player(Start::Veteran);
    openFeedback(player);
    player.tap(*player.find<FeedbackTextInput>());
    engine::TextField& field = textField(player);

    // Starts one short of the limit: "b" makes it 690 characters, and "c" is turned away with a
    // message.
    field.setText(std::string(689, 'a'));
    player.type("b");
    EXPECT_EQ(field.text().size(), 690u);
    player.type("c");
    player.expectText("That is as long as feedback can be.");
    EXPECT_EQ(field.text().size(), 690u);

    field.setText("ok☃");
    player.type("!");
    // The snowman takes three bytes in UTF-8 but becomes a single asterisk.
    EXPECT_EQ(field.text(), "ok*!");

    // More lines run down from the top of the area, not up over the caption above it.
    const float top = player.find<FeedbackTextInput>()->worldBounds().top();
    player.type("\nA second line\nand a third");
    EXPECT_NEAR(field.worldBounds().top(), top, 0.5f);
    // The text was "ok*!" on one line, and the two line breaks typed after it make three.
    EXPECT_EQ(field.lineCount(), 3u);

    // A tap outside the area closes the keyboard again.
    player.tapAt({320, 900});
    EXPECT_FALSE(field.hasKeyboard());
}

TEST(Feedback, ClearingTheChatForgetsThePrivateTalkOnThePhoneToo)
{
    Pilot player(Start::Veteran);
    auto& chat = instance<QOR_ChatDataCenter>();
    // The private talk has to hold something beforehand, or finding it empty at the end would
    // prove nothing.
    ASSERT_FALSE(chat.getChatListByType(chat::Channel::Private)->empty());
    player.tap("onHeadClikced");
    player.scrollTo("Clear the messages on this device.");
    player.tap("onBtn1Click", {.row = "Clear the messages on this device."});
    player.expectText("The chat history has been cleared.");
    EXPECT_TRUE(chat.getChatListByType(chat::Channel::Private)->empty());
}
