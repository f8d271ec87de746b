#pragma once
// Which service packages run: the "ServiceConfigurations" list. Names compare without regard
// to case; a package the list does not name is enabled.
#include <optional>
#include <string>
#include <vector>

struct ServiceConfiguration {
  std::string name;
  bool enable = false;  // an entry that leaves it out switches its package off
};

struct ServiceConfigurations {
  std::optional<std::vector<ServiceConfiguration>> configs;

  // A missing text gives an empty list; a text without "configs" too.
  static ServiceConfigurations Parse(const std::optional<std::string>& text);
  bool IsEnable(const std::string& serviceName) const;
};
