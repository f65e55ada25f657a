// Runs every scenario file under tests/scenarios through the simulator in this process and
// checks the expected fragments of the state. A scenario is a JSON object:
//   {"args": ["--scene", "7", "--seconds", "3"],   simulator options, as on the command line
//    "input": [ {"at": 1, "down": [540, 1700]}, ... ],
//    "expect": { fragments of the state file } }
// Objects match when every expected key matches; arrays when every expected element matches some
// element of the actual array; numbers to within 1e-4.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/SimRunner.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool Matches(const json& expected, const json& actual, std::string* where) {
    if (expected.is_object()) {
        if (!actual.is_object()) return false;
        for (auto& [k, v] : expected.items()) {
            if (!actual.contains(k)) {
                *where = k + " (missing)";
                return false;
            }
            if (!Matches(v, actual[k], where)) {
                *where = k + "." + *where;
                return false;
            }
        }
        return true;
    }
    if (expected.is_array()) {
        if (!actual.is_array()) return false;
        for (auto& e : expected) {
            bool found = false;
            for (auto& a : actual) {
                std::string ignored;
                if (Matches(e, a, &ignored)) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                *where = "[" + e.dump() + " not found]";
                return false;
            }
        }
        return true;
    }
    if (expected.is_number() && actual.is_number())
        return std::abs(expected.get<double>() - actual.get<double>()) <= 1e-4;
    if (expected != actual) *where = "expected " + expected.dump() + ", got " + actual.dump();
    return expected == actual;
}

std::vector<fs::path> ScenarioFiles() {
    std::vector<fs::path> files;
    fs::path root = fs::path(GB_TEST_DIR) / "scenarios";
    if (fs::exists(root))
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

class Scenario : public ::testing::TestWithParam<fs::path> {};

TEST_P(Scenario, ReachesItsExpectedState) {
    std::ifstream in(GetParam());
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "not JSON: " << GetParam();
    std::vector<std::string> args{"sim"};
    for (auto& a : doc.value("args", json::array())) args.push_back(a.get<std::string>());
    auto parsed = gb::ParseCommandLine(args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    std::string input = doc.value("input", json::array()).dump();
    gb::SimOutcome outcome = gb::Simulate(*parsed.options, &input);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.error;
    std::string where;
    EXPECT_TRUE(Matches(doc["expect"], outcome.state, &where))
        << GetParam().filename() << ": " << where;
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, ::testing::ValuesIn(ScenarioFiles()),
                         [](const auto& param) {
                             std::string name = param.param.parent_path().filename().string() +
                                                "_" + param.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

TEST(Simulator, SameSeedOptionsAndInputGiveTheSameState) {
    auto parsed = gb::ParseCommandLine({"sim", "--seconds", "2", "--seed", "5"});
    ASSERT_TRUE(parsed.options);
    std::string input = R"([{"at": 0.5, "down": [540, 1500]}, {"at": 0.9, "up": [540, 1500]}])";
    auto a = gb::Simulate(*parsed.options, &input);
    auto b = gb::Simulate(*parsed.options, &input);
    ASSERT_EQ(a.exitCode, 0) << a.error;
    EXPECT_EQ(a.state.dump(2), b.state.dump(2));
    EXPECT_EQ(a.state["scene"], 2);
}

// An input path naming a folder used to run as an empty script, and "+1e300" was cast to
// ticks unchecked; a clock moved outside the years 0001..9999 cannot be kept in a save.
TEST(Simulator, BadInputFilesAndClockEventsAreErrorsWithStatus2) {
    const fs::path folder = fs::temp_directory_path();
    const struct {
        const char* name;
        std::string inputFile;  // used when `input` is empty
        std::string input;
        const char* says;
    } cases[] = {
        {"folder", folder.string(), "", "is a folder"},
        {"missing", (folder / "gyrebound-no-such-input.json").string(), "", "cannot read"},
        {"huge", "", R"([{"at": 0, "clock": "+1e300"}])", "\"clock\""},
        {"hugeNumber", "", R"([{"at": 0, "clock": -1e300}])", "\"clock\""},
        {"pastYear9999", "", R"([{"at": 0, "clock": "+260000000000"}])", "9999"},
        {"beforeYear1", "", R"([{"at": 0, "clock": "-70000000000"}])", "0001"},
        {"stepByStep", "",
         R"([{"at": 0, "clock": "+200000000000"}, {"at": 0.1, "clock": "+200000000000"}])", "9999"},
    };
    for (const auto& c : cases) {
        auto parsed = gb::ParseCommandLine({"sim", "--frames", "10"});
        ASSERT_TRUE(parsed.options);
        parsed.options->inputFile = c.inputFile;
        gb::SimOutcome outcome =
            gb::Simulate(*parsed.options, c.input.empty() ? nullptr : &c.input);
        EXPECT_EQ(outcome.exitCode, 2) << c.name;
        EXPECT_NE(outcome.error.find(c.says), std::string::npos) << c.name << ": " << outcome.error;
    }
    // The whole range is usable: to the last day and back to the first.
    std::string edges =
        R"([{"at": 0, "clock": "9999-12-31T23:59:59Z"}, {"at": 0.05, "clock": "-315537897599"}])";
    auto parsed = gb::ParseCommandLine({"sim", "--frames", "10"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(gb::Simulate(*parsed.options, &edges).exitCode, 0);
}

}  // namespace
