#pragma once

// The calls' side of the transcription after the call, over the Store: a
// call's deferred entry and transcript, and the one change that applies a
// replay (merged transcript, entry removed or moved on), saved at once.

#include "audio/TranscriptionDifferee.h"

class Store;

TranscriptionDifferee::Appels appelsDuStore(Store &store, const QString &dossierEnregistrements);
