// What the layer model's tests share: the recording host installed behind
// the callback library with one model, and the parts of its call log that a
// test looks at.
#ifndef VORAX_TESTS_PLUGIN_HOST_LAYER_TEST_SUPPORT_H
#define VORAX_TESTS_PLUGIN_HOST_LAYER_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/anecb/ane_host.h"
#include "plugin/testhost/recording_host.h"

namespace vorax_gui {

class RecordingHostFixture {
 public:
  // version as the host writes it: "4.20d".
  explicit RecordingHostFixture(const std::string& version = "4.20g") {
    const auto v = testhost::parse_version(version);
    EXPECT_TRUE(v.has_value()) << version;
    model = host.add_model(v.value_or(testhost::Version{}));
    const ANE_HostTable table = host.table();
    ANE_InstallHost(&table);
  }
  ~RecordingHostFixture() { ANE_InstallHost(nullptr); }
  RecordingHostFixture(const RecordingHostFixture&) = delete;
  RecordingHostFixture& operator=(const RecordingHostFixture&) = delete;

  // The log lines of these calls only.
  std::vector<std::string> log(const std::vector<std::string>& calls) const {
    return host.log(calls);
  }
  // The log without look-ups and version questions: what changed the host.
  std::vector<std::string> changes() const {
    std::vector<std::string> lines;
    for (const auto& line : host.log()) {
      const std::string call = line.substr(0, line.find('('));
      if (call != "LayerGetHandleByName" && call != "LayerGetParameterByName" &&
          call != "GetVersion" && call != "ProcessEvents")
        lines.push_back(line);
    }
    return lines;
  }
  // The host's layers in order, each with its parameters: "Layer[p, q]".
  std::vector<std::string> layers() const {
    std::vector<std::string> names;
    for (const auto& l : host_model().layers) {
      std::string s = l.name;
      if (!l.parameters.empty()) {
        s += "[";
        for (size_t i = 0; i < l.parameters.size(); ++i)
          s += (i == 0 ? "" : ", ") + l.parameters[i].name;
        s += "]";
      }
      names.push_back(s);
    }
    return names;
  }
  const testhost::HostModel& host_model() const {
    return *const_cast<testhost::RecordingHost&>(host).model(model);
  }

  testhost::RecordingHost host;
  ANE_HANDLE model = 0;
};

}  // namespace vorax_gui

#endif
