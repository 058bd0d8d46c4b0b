#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "plan/deal.h"

class QWidget;

// Scenario files: the inputs of a comparison kept in a file to open again.
// The format is not the window's: it converts bytes to inputs and back, and
// the window does the dialogs, the reading and the writing (through the one
// file writer). A window given no format offers no Open... or Save....
struct DealScenarioFormat {
    // The inputs a file's bytes hold, or why they cannot be read.
    std::function<std::variant<DealComparisonInputs, std::string>(const std::string& bytes)> read;
    // The bytes of a file that holds inputs.
    std::function<std::string(const DealComparisonInputs& inputs)> write;

    bool IsAvailable() const { return read && write; }
};

// The project's scenario files (plan/scenario_file.h): versioned JSON, whose
// comparison the window opens and saves.
DealScenarioFormat JsonScenarioFormat();

// At most this many bytes are read as a scenario; a larger file is none.
inline constexpr long long kMaxScenarioBytes = 16 * 1024 * 1024;

// Open...: the open dialog, then the file read and converted. Nothing when
// the dialog is cancelled, or when the file cannot be read or holds no
// scenario: an error box then says why, naming the file.
std::optional<DealComparisonInputs> OpenScenario(QWidget* parent, const DealScenarioFormat& format);

// Save...: the save dialog (".json" put on a name typed without a suffix),
// then the file written whole or not at all; a failed write is named in the
// error box for file errors and leaves an existing file as it was.
void SaveScenario(QWidget* parent, const DealScenarioFormat& format,
                  const DealComparisonInputs& inputs);
