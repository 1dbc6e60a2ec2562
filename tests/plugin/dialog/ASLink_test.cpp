/*
 * Exercises a link label on a scripted desktop, checking its creation values, what it opens, how
 * it paints and how it follows the mouse and the focus. Shell requests, clicks and paints go into
 * the log of one shared driver, which lets a test compare their order. Painting is checked through
 * the operations recorded by the label's canvas, from which Painted picks the texts. Tests that
 * involve the keyboard or the focus first give the controls a parent and show the form.
 */
#include "plugin/dialog/ASLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/forms.h"
#include "plugin/platform/stdctrls.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// A link that notes in the desk's log when it paints.
class WatchedLink : public TASLink {
 public:
  // The driver is kept by reference, so it must outlive the link.
  WatchedLink(TComponent* owner, testdesk::ScriptedDriver& driver) : TASLink(owner), driver_(driver) {}

 protected:
  void Paint() override {
    driver_.Record("paint");
    TASLink::Paint();
  }

 private:
  testdesk::ScriptedDriver& driver_;
};

// desk_ is declared before form_, so it is built first and destroyed last. The link is created in
// the constructor body, when both exist.
class LinkTest : public ::testing::Test {
 protected:
  LinkTest() { link_ = Create<WatchedLink>(form_.get(), desk_.driver); }

  // Text written on the canvas: origin and colour, in order.
  struct Written {
    TPoint at;
    TColor color;
    friend bool operator==(const Written&, const Written&) = default;
  };
  std::vector<Written> Painted() {
    // Clearing first limits the result to the operations of this one repaint.
    link_->Canvas().ClearOps();
    link_->Repaint();
    std::vector<Written> written;
    for (const CanvasOp& op : link_->Canvas().Ops()) {
      if (op.kind == CanvasOp::Kind::Text) written.push_back({op.points.at(0), op.font.Color});
    }
    return written;
  }

  TestDesk desk_;
  Owned<TForm> form_ = CreateOwned<TForm>();
  TASLink* link_ = nullptr;
};

TEST_F(LinkTest, CreationValues) {
  EXPECT_EQ(link_->Width(), 65);
  EXPECT_EQ(link_->Height(), 17);
  EXPECT_EQ(link_->Cursor, crHandPoint);
  EXPECT_EQ(link_->ShadowColor(), clBtnHighlight);
  EXPECT_EQ(link_->ShadowSize(), 1);
  EXPECT_EQ(link_->ShadowPos(), TShadowPosition::spLeftTop);
  EXPECT_EQ(link_->LinkColor, clBlue);
  EXPECT_EQ(link_->URLType, TURLType::utMailto);
  EXPECT_TRUE(link_->Transparent());
  EXPECT_TRUE(link_->AutoSize());
  EXPECT_EQ(link_->SavedFontColor(), link_->Font().Color);
}

TEST_F(LinkTest, OpenLinkHandsTheCaptionWithItsPrefixToTheShell) {
  struct Case {
    TURLType type;
    bool add;
    const char* caption;
    const char* target;
  };
  const Case cases[] = {
      {TURLType::utMailto, true, "infoexample.org", "mailto:infoexample.org"},
      {TURLType::utHttps, true, "example.org", "https://example.org"},
      {TURLType::utHttp, true, "example.org", "http://example.org"},
      {TURLType::utFile, true, "/tmp/a b.txt", "file:///tmp/a b.txt"},
      {TURLType::utNews, true, "comp.lang", "news:comp.lang"},
      {TURLType::utMailto, false, "infoexample.org", "infoexample.org"},
      {TURLType::utHttps, true, "a; rm -rf ~", "https://a; rm -rf ~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Without this, the shell lines of earlier cases would still be in the log and the comparison
    // with a single line would fail.
    desk_.driver.ClearLog();
    link_->URLType = c.type;
    link_->URLTypeAdd = c.add;
    link_->SetCaption(c.caption);
    EXPECT_TRUE(link_->OpenLink());
    EXPECT_EQ(desk_.driver.Log({"shell"}), (std::vector<std::string>{std::string("shell open ") + c.target + " in "}));
  }
  desk_.driver.SetShellResult(false);
  EXPECT_FALSE(link_->OpenLink());
}

TEST_F(LinkTest, AClickFiresOnClickThenOpensThenRepaints) {
  link_->SetCaption("infoexample.org");
  link_->OnClick = [this](TObject*) { desk_.driver.Record("click"); };
  desk_.driver.ClearLog();
  link_->Click();
  // The three kinds are fetched together, so their relative order is compared and not just their
  // presence.
  EXPECT_EQ(desk_.driver.Log({"click", "shell", "paint"}),
            (std::vector<std::string>{"click", "shell open mailto:infoexample.org in ", "paint"}));
}

// An empty caption and a disabled URL are two separate reasons not to open; in both cases the
// handler must still run, giving 2 clicks and no shell line.
TEST_F(LinkTest, NothingToOpenStillFiresOnClick) {
  int clicks = 0;
  link_->OnClick = [&](TObject*) { ++clicks; };
  link_->SetCaption("");
  link_->Click();
  link_->SetCaption("infoexample.org");
  link_->URLEnabled = false;
  link_->Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(desk_.driver.Log({"shell"}).empty());
}

TEST_F(LinkTest, TheShadowIsDrawnFirstAtItsOffset) {
  struct Case {
    TShadowPosition position;
    TPoint text, shadow;
  };
  // The caption goes into the client area less a pixel each side: (1, 0).
  const Case cases[] = {
      {TShadowPosition::spLeftTop, {3, 2}, {1, 0}},
      {TShadowPosition::spLeftBottom, {3, 0}, {1, 2}},
      {TShadowPosition::spRightBottom, {1, 0}, {3, 2}},
      {TShadowPosition::spRightTop, {1, 2}, {3, 0}},
  };
  link_->SetCaption("Link");
  link_->SetShadowSize(2);
  link_->SetShadowColor(clYellow);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    link_->SetShadowPos(c.position);
    // The shadow comes first because a later text covers an earlier one. With size 2 and
    // spLeftTop, the shadow stays at (1, 0) and the caption moves to (3, 2); in each case
    // whichever part lies further left or up keeps the unshifted coordinate.
    EXPECT_EQ(Painted(), (std::vector<Written>{{c.shadow, clYellow}, {c.text, clWindowText}}));
  }
}

// The size of 0 and the yellow colour are set to show that they are ignored here: the highlight
// still lies one pixel right and down, in its own colour.
TEST_F(LinkTest, ADisabledLabelIsGreyWithAHighlightBelowRight) {
  link_->SetCaption("Link");
  link_->SetShadowSize(0);
  link_->SetShadowColor(clYellow);
  link_->SetEnabled(false);
  EXPECT_EQ(Painted(), (std::vector<Written>{{{2, 1}, clBtnHighlight}, {{1, 0}, clGrayText}}));
}

// Only the first operation is examined, because a background filled later would cover the caption.
TEST_F(LinkTest, AnOpaqueLabelFillsItsBackgroundFirst) {
  link_->SetCaption("Link");
  link_->SetTransparent(false);
  link_->SetColor(clAqua);
  link_->Canvas().ClearOps();
  link_->Repaint();
  const auto& ops = link_->Canvas().Ops();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].kind, CanvasOp::Kind::FillRect);
  EXPECT_EQ(ops[0].brush.Color, clAqua);
  EXPECT_EQ(ops[0].rect, link_->ClientRect());
}

TEST_F(LinkTest, LayoutMovesTheCaptionDown) {
  // Automatic sizing must be off, or setting the caption would replace the height of 40 that the
  // offsets rely on.
  link_->SetAutoSize(false);
  link_->SetBounds(0, 0, 80, 40);
  link_->SetCaption("Link");
  link_->SetShadowSize(0);
  // One line of 13 pixels: 27 to spare.
  link_->SetLayout(TTextLayout::tlBottom);
  // Index 1 is the caption; the shadow text is recorded before it even with size 0.
  EXPECT_EQ(Painted().at(1).at, (TPoint{1, 27}));
  link_->SetLayout(TTextLayout::tlCenter);
  // Half of the 27 spare pixels, rounded down to 13.
  EXPECT_EQ(Painted().at(1).at, (TPoint{1, 13}));
}

TEST_F(LinkTest, AutoSizeFitsTheCaptionAndARightAlignedLabelGrowsToTheLeft) {
  link_->SetLeft(100);
  link_->SetCaption("ab");
  // 2 characters of 6 pixels, the shadow pixel and a pixel each side; one line of 13 and the shadow.
  EXPECT_EQ(link_->Width(), 15);
  EXPECT_EQ(link_->Height(), 14);
  link_->SetAlignment(TAlignment::taRightJustify);
  // The right edge is 100 + 15 = 115. With the new width of 6 * 6 + 3 = 39, the left edge has to
  // move to 76 to keep it there.
  const int right = link_->Left() + link_->Width();
  link_->SetCaption("abcdef");
  EXPECT_EQ(link_->Width(), 39);
  EXPECT_EQ(link_->Left() + link_->Width(), right);
}

TEST_F(LinkTest, TheMouseOverTheLabelShowsTheLinkColour) {
  // Maroon differs from the default text colour, so its return after MouseLeave shows that the
  // label's own colour was saved and put back.
  TFont font = link_->Font();
  font.Color = clMaroon;
  link_->SetFont(font);
  link_->MouseEnter();
  EXPECT_EQ(link_->Font().Color, clBlue);
  EXPECT_EQ(link_->SavedFontColor(), clMaroon);
  link_->MouseLeave();
  EXPECT_EQ(link_->Font().Color, clMaroon);
}

TEST_F(LinkTest, AltAndTheAcceleratorFocusTheFocusControl) {
  link_->SetParent(form_.get());
  auto* first = Create<TEdit>(form_.get());
  first->SetParent(form_.get());
  auto* edit = Create<TEdit>(form_.get());
  edit->SetParent(form_.get());
  form_->Show();
  user::Focus(*first);
  link_->SetCaption("&Mail");
  link_->SetFocusControl(edit);
  // A letter that is not the accelerator must leave the focus where it is.
  user::PressKey(*first, 'X', ssAlt);
  EXPECT_EQ(form_->ActiveControl(), first);
  user::PressKey(*first, 'M', ssAlt);
  EXPECT_EQ(form_->ActiveControl(), edit);
  // The focus goes back to the first edit, since otherwise the last check could not tell an
  // ignored key from an accepted one.
  user::Focus(*first);
  link_->SetShowAccelChar(false);
  user::PressKey(*first, 'M', ssAlt);
  EXPECT_EQ(form_->ActiveControl(), first);
}

TEST_F(LinkTest, AFreedFocusControlIsForgotten) {
  auto* edit = Create<TEdit>(form_.get());
  link_->SetFocusControl(edit);
  // The link still refers to the edit at this moment, so it has to drop the pointer when the edit
  // goes away.
  edit->Free();
  EXPECT_EQ(link_->FocusControl(), nullptr);
}

TEST_F(LinkTest, TheLabelNotesWhenItsFocusControlHasTheFocus) {
  link_->SetParent(form_.get());
  auto* first = Create<TEdit>(form_.get());
  first->SetParent(form_.get());
  auto* edit = Create<TEdit>(form_.get());
  edit->SetParent(form_.get());
  form_->Show();
  link_->SetFocusControl(edit);
  link_->SetShowFocus(true);
  user::Focus(*first);
  EXPECT_FALSE(link_->FocusControlFocused());
  // Counted before the focus moves, so the later comparison shows that gaining the focus itself
  // asked for a repaint.
  const int before = link_->Invalidations();
  user::Focus(*edit);
  EXPECT_TRUE(link_->FocusControlFocused());
  EXPECT_GT(link_->Invalidations(), before);
  user::Focus(*first);
  EXPECT_FALSE(link_->FocusControlFocused());
}

}  // namespace
}  // namespace vorax_gui
