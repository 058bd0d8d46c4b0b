#pragma once

#include <QString>

#include "platform/remembered_inputs.h"

class CPropertyPage;

// What a page of the main window remembers between runs, under a group of
// the user's settings: the text of its fields, the entries of its lists and
// whether "Show amortization" is ticked, each under the name the planner's
// field of the same kind has. A stored text the page cannot read with its
// own rules, or an entry its list lacks, is dropped: that field keeps its
// default.
class PageMemory {
public:
    // Made once the page shows its defaults, which it keeps.
    PageMemory(CPropertyPage& page, const QString& group);

    // Shows what was stored.
    void Restore();
    // Stores what the fields show now, read or not.
    void Store() const;
    // Shows the defaults again and forgets what was stored.
    void Reset();

private:
    CPropertyPage& m_page;
    RememberedInputs m_inputs;
};
