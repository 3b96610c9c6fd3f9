#pragma once

// The question asked before a link from the browser signs the application
// in: a window-modal alert with the dialog's texts, answered later.

#include <functional>

struct DialogueLienImplicite;

/// Shows the alert and calls `reponse` once: true when the user chose the
/// confirming button. A warning (another account) is critical and has no
/// default button, so Return cannot confirm it; Escape always cancels.
void presenterDialogueLien(const DialogueLienImplicite &dialogue, std::function<void(bool)> reponse);
