#pragma once

// One audio input of a call behind an interface of our own: the microphone or
// the computer's sound (the default output's monitor). The PulseAudio
// implementation serves the application; the file source serves tests that
// need exact samples.

#include "audio/ConvertisseurAudio.h"
#include "audio/ErreurCaptureAudio.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SourceAudio
{
public:
    /// Interleaved float frames in the format the server actually delivers;
    /// called on the source's own thread.
    using RappelBloc = std::function<void(const FormatAudio &, const float *, qint64 trames)>;
    /// The device changed or the stream failed (for example a lost server).
    using RappelEvenement = std::function<void()>;

    virtual ~SourceAudio() = default;
    virtual std::optional<ErreurCaptureAudio> ouvrir(RappelBloc surBloc, RappelEvenement surChangement) = 0;
    virtual void fermer() = 0;
    /// The device's name, once open.
    virtual QString nom() const = 0;
};

/// Makes the two sources of a call.
class FabriqueSourcesAudio
{
public:
    virtual ~FabriqueSourcesAudio() = default;
    virtual std::unique_ptr<SourceAudio> micro() = 0;
    virtual std::unique_ptr<SourceAudio> sonSysteme() = 0;
};
