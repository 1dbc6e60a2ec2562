// The help topics of the project dialog: the page of each tab and the anchor
// of each control on it.
#ifndef VORAX_PLUGIN_DIALOG_VORAXHELP_H
#define VORAX_PLUGIN_DIALOG_VORAXHELP_H

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorax_gui {

struct HelpPageSpec {
  std::string_view tab;
  std::string_view page;  // empty: the tab has no page
};

struct HelpAnchorSpec {
  std::string_view tab;
  std::string_view control;
  std::string_view anchor;
};

std::span<const HelpPageSpec> VORAXHelpPages();
std::span<const HelpAnchorSpec> VORAXHelpAnchors();

// The page of a tab; nullopt for a tab without one (and for unknown tabs).
std::optional<std::string_view> HelpPageOfTab(std::string_view tab);
// The anchor of a control on a tab; nullopt when it has none there.
std::optional<std::string_view> HelpAnchorOf(std::string_view tab, std::string_view control);
// The topic of a button of the bottom panel, whatever the tab.
std::optional<std::string_view> HelpTopicOfButton(std::string_view control);

// The page shown when a tab has none, with the message that goes with it.
inline constexpr std::string_view kFallbackHelpPage = "project.htm";
inline constexpr std::string_view kHelpErrorMessage = "Error displaying help";

}  // namespace vorax_gui

#endif
