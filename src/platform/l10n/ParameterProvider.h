#pragma once
// Source of named values for the "{[Name]}" placeholders in localised texts.

#include <optional>
#include <string>

namespace gb {

class ParameterProvider {
public:
    /// Leaves the game's Localization, so a destroyed provider is never asked.
    virtual ~ParameterProvider();

    /// The value of parameter `name` as text, or nullopt for a name this provider does not
    /// know. Names are compared exactly, case included.
    virtual std::optional<std::string> GetParameterValue(const std::string& name) = 0;
};

}  // namespace gb
