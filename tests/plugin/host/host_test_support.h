// What the tests of the host binding share: the message of an expected list
// error, and a desk that records the message boxes shown and holds a
// clipboard, every other question going unanswered.
#ifndef VORAX_TESTS_PLUGIN_HOST_HOST_TEST_SUPPORT_H
#define VORAX_TESTS_PLUGIN_HOST_HOST_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/ui_driver.h"

namespace vorax_gui {

// The message of the EListError that fn raises; fails the test when it raises none.
template <class Fn>
std::string list_error(Fn fn) {
  try {
    fn();
  } catch (const EListError& e) {
    return e.Message();
  }
  ADD_FAILURE() << "no list error";
  return {};
}

// Current for its lifetime.
class MessageRecorder : public NullDriver {
 public:
  MessageRecorder() : scope_(platform_) { platform_.SetDriver(this); }

  TModalResult MessageBox(TMsgDlgType, std::string_view, std::string_view text,
                          TMsgDlgButtons buttons) override {
    texts_.emplace_back(text);
    return UnansweredResult(buttons);
  }
  std::optional<std::string> ClipboardText() override { return clipboard; }

  const std::vector<std::string>& texts() const { return texts_; }
  std::optional<std::string> clipboard;

 private:
  Platform platform_;
  ScopedPlatform scope_;
  std::vector<std::string> texts_;
};

}  // namespace vorax_gui

#endif
