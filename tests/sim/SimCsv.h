#pragma once
// A timeline CSV read back as the simulator wrote it: a header and one row of numbers a minute.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace sim_test {

// The built asset folder CTest names; empty (the run then says what it misses) without it.
inline std::filesystem::path AssetDir() {
  const char* dir = std::getenv("STUDIO_ASSET_DIR");
  return dir ? dir : "";
}

struct Csv {
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;

  static Csv Read(const std::filesystem::path& file) {
    Csv csv;
    std::ifstream in(file);
    std::string line;
    auto split = [](const std::string& text) {
      std::vector<std::string> cells;
      std::stringstream s(text);
      for (std::string cell; std::getline(s, cell, ',');) cells.push_back(cell);
      return cells;
    };
    if (std::getline(in, line)) csv.header = split(line);
    while (std::getline(in, line)) {
      const std::vector<std::string> cells = split(line);
      EXPECT_EQ(cells.size(), csv.header.size()) << line;
      std::map<std::string, std::string> row;
      for (size_t i = 0; i < cells.size() && i < csv.header.size(); ++i) row[csv.header[i]] = cells[i];
      csv.rows.push_back(std::move(row));
    }
    return csv;
  }

  long long Int(size_t row, const std::string& column) const { return std::stoll(rows[row].at(column)); }
  double Real(size_t row, const std::string& column) const { return std::stod(rows[row].at(column)); }
};

}  // namespace sim_test
