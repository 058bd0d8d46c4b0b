#pragma once

// Command ids shared by every dialog: the result of a modal dialog and the ids
// of its OK and Cancel buttons.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
