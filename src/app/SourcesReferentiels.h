#pragma once

// Hands the reference data of the rules script and the interface language to
// the parts that read them lazily: the sales-method referentiel, the stage
// tints of the theme and the formatters of the design system.

/// Installs the sources; each is read on first use, never at start-up.
void brancherSourcesReferentiels();
