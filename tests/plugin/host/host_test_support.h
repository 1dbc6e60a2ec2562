// What the tests of the host binding share: the message of an expected list
// error, and the texts of the message boxes a test desk was shown.
#ifndef VORAX_TESTS_PLUGIN_HOST_HOST_TEST_SUPPORT_H
#define VORAX_TESTS_PLUGIN_HOST_HOST_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/exceptions.h"
#include "tests/plugin/platform/support/scripted_driver.h"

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

inline std::vector<std::string> box_texts(const testdesk::TestDesk& desk) {
  std::vector<std::string> texts;
  for (const auto& message : desk.driver.Messages()) texts.push_back(message.text);
  return texts;
}

}  // namespace vorax_gui

#endif
