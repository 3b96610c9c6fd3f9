#include "audio/SourcePulse.h"

#include <pulse/pulseaudio.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>

Q_LOGGING_CATEGORY(lcCapture, "io.korvalis.capture")

namespace {

constexpr int delaiServeurMs = 3000;

// Waits on the loop (locked) until `fini` holds or the time is out.
template<typename F>
bool attendre(pa_threaded_mainloop *boucle, F fini)
{
    QElapsedTimer t;
    t.start();
    while (!fini()) {
        if (t.elapsed() > delaiServeurMs)
            return false;
        // pa_threaded_mainloop_wait has no time limit: the callbacks below
        // signal on every change, and a dead server fails the context, so
        // a state change always comes.
        pa_threaded_mainloop_wait(boucle);
    }
    return true;
}

struct InfoServeur
{
    bool fini = false;
    QString sourceDefaut;
    QString puitsDefaut;
};

struct InfoSource
{
    bool fini = false;
    bool trouve = false;
    bool moniteur = false;
    QString moniteurDuPuits;
};

} // namespace

SourcePulse::SourcePulse(Role role, QString serveur, QString nomClient)
    : m_role(role), m_serveur(std::move(serveur)), m_nomClient(std::move(nomClient))
{
}

SourcePulse::~SourcePulse()
{
    fermer();
}

void SourcePulse::etatContexte(pa_context *c, void *moi)
{
    auto *s = static_cast<SourcePulse *>(moi);
    const auto e = pa_context_get_state(c);
    if (e == PA_CONTEXT_FAILED || e == PA_CONTEXT_TERMINATED) {
        if (s->m_ouvert)
            s->signalerChangement();
    }
    pa_threaded_mainloop_signal(s->m_boucle, 0);
}

void SourcePulse::etatFlux(pa_stream *f, void *moi)
{
    auto *s = static_cast<SourcePulse *>(moi);
    const auto e = pa_stream_get_state(f);
    if ((e == PA_STREAM_FAILED || e == PA_STREAM_TERMINATED) && s->m_ouvert)
        s->signalerChangement();
    pa_threaded_mainloop_signal(s->m_boucle, 0);
}

void SourcePulse::signalerChangement()
{
    // Once per opening: the capture reopens a fresh source.
    if (m_changementSignale || !m_surChangement)
        return;
    m_changementSignale = true;
    m_surChangement();
}

void SourcePulse::lire(pa_stream *f, size_t, void *moi)
{
    auto *s = static_cast<SourcePulse *>(moi);
    const void *donnees = nullptr;
    size_t n = 0;
    while (pa_stream_readable_size(f) > 0) {
        if (pa_stream_peek(f, &donnees, &n) < 0 || n == 0)
            return;
        // A hole (no data) is skipped: the clock pads the gap with zeros.
        if (donnees && s->m_surBloc) {
            const qint64 trames = qint64(n / (sizeof(float) * size_t(s->m_format.canaux)));
            s->m_surBloc(s->m_format, static_cast<const float *>(donnees), trames);
        }
        pa_stream_drop(f);
    }
}

bool SourcePulse::connecter()
{
    m_boucle = pa_threaded_mainloop_new();
    if (!m_boucle)
        return false;
    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, m_nomClient.toUtf8().constData());
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "phone");
    m_contexte = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_boucle),
                                              m_nomClient.toUtf8().constData(), props);
    pa_proplist_free(props);
    if (!m_contexte)
        return false;
    pa_context_set_state_callback(m_contexte, &SourcePulse::etatContexte, this);
    const QByteArray serveur = m_serveur.toUtf8();
    if (pa_context_connect(m_contexte, m_serveur.isEmpty() ? nullptr : serveur.constData(),
                           PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    if (pa_threaded_mainloop_start(m_boucle) < 0)
        return false;
    pa_threaded_mainloop_lock(m_boucle);
    const bool pret = attendre(m_boucle, [&] {
        const auto e = pa_context_get_state(m_contexte);
        return e == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(e);
    }) && pa_context_get_state(m_contexte) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(m_boucle);
    return pret;
}

// Called with the loop locked.
QString SourcePulse::resoudreSource(bool &trouve)
{
    trouve = false;
    InfoServeur info;
    struct Ctx { InfoServeur *i; pa_threaded_mainloop *b; } ctx{&info, m_boucle};
    pa_operation *op = pa_context_get_server_info(m_contexte, [](pa_context *, const pa_server_info *si, void *p) {
        auto *c = static_cast<Ctx *>(p);
        if (si) {
            c->i->sourceDefaut = QString::fromUtf8(si->default_source_name ? si->default_source_name : "");
            c->i->puitsDefaut = QString::fromUtf8(si->default_sink_name ? si->default_sink_name : "");
        }
        c->i->fini = true;
        pa_threaded_mainloop_signal(c->b, 0);
    }, &ctx);
    if (!op)
        return {};
    attendre(m_boucle, [&] { return info.fini || pa_context_get_state(m_contexte) != PA_CONTEXT_READY; });
    pa_operation_unref(op);
    if (!info.fini)
        return {};

    InfoSource src;
    struct Ctx2 { InfoSource *i; pa_threaded_mainloop *b; } ctx2{&src, m_boucle};
    if (m_role == Role::Micro) {
        if (info.sourceDefaut.isEmpty())
            return {};
        m_defautConnu = info.sourceDefaut;
        op = pa_context_get_source_info_by_name(m_contexte, info.sourceDefaut.toUtf8().constData(),
            [](pa_context *, const pa_source_info *si, int fin, void *p) {
                auto *c = static_cast<Ctx2 *>(p);
                if (si) {
                    c->i->trouve = true;
                    c->i->moniteur = si->monitor_of_sink != PA_INVALID_INDEX;
                }
                if (fin) {
                    c->i->fini = true;
                    pa_threaded_mainloop_signal(c->b, 0);
                }
            }, &ctx2);
        if (!op)
            return {};
        attendre(m_boucle, [&] { return src.fini || pa_context_get_state(m_contexte) != PA_CONTEXT_READY; });
        pa_operation_unref(op);
        // A default source that is a monitor is the computer's own sound, not a
        // microphone: taking it would label the other party as the salesperson.
        trouve = src.trouve && !src.moniteur;
        return trouve ? info.sourceDefaut : QString();
    }
    if (info.puitsDefaut.isEmpty())
        return {};
    m_defautConnu = info.puitsDefaut;
    op = pa_context_get_sink_info_by_name(m_contexte, info.puitsDefaut.toUtf8().constData(),
        [](pa_context *, const pa_sink_info *si, int fin, void *p) {
            auto *c = static_cast<Ctx2 *>(p);
            if (si) {
                c->i->trouve = true;
                c->i->moniteurDuPuits = QString::fromUtf8(si->monitor_source_name ? si->monitor_source_name : "");
            }
            if (fin) {
                c->i->fini = true;
                pa_threaded_mainloop_signal(c->b, 0);
            }
        }, &ctx2);
    if (!op)
        return {};
    attendre(m_boucle, [&] { return src.fini || pa_context_get_state(m_contexte) != PA_CONTEXT_READY; });
    pa_operation_unref(op);
    trouve = src.trouve && !src.moniteurDuPuits.isEmpty();
    return trouve ? src.moniteurDuPuits : QString();
}

std::optional<ErreurCaptureAudio> SourcePulse::erreurOuverture() const
{
    return ErreurCaptureAudio{m_role == Role::Micro ? ErreurCaptureAudio::Cas::MicroIndisponible
                                                    : ErreurCaptureAudio::Cas::SonMacIndisponible};
}

std::optional<ErreurCaptureAudio> SourcePulse::ouvrir(RappelBloc surBloc, RappelEvenement surChangement)
{
    fermer();
    m_surBloc = std::move(surBloc);
    m_surChangement = std::move(surChangement);
    m_changementSignale = false;
    if (!connecter()) {
        qCWarning(lcCapture) << "serveur audio injoignable";
        fermer();
        return erreurOuverture();
    }
    pa_threaded_mainloop_lock(m_boucle);
    bool trouve = false;
    m_nomSource = resoudreSource(trouve);
    if (!trouve) {
        pa_threaded_mainloop_unlock(m_boucle);
        fermer();
        return m_role == Role::Micro ? std::optional(ErreurCaptureAudio{ErreurCaptureAudio::Cas::AucunMicro})
                                     : erreurOuverture();
    }
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, 16000, 1};
    // The stream's name is what the desktop's sound settings list.
    const QByteArray nomFlux = (m_role == Role::Micro ? QCoreApplication::translate("SourcePulse", "Micro")
                                                      : QCoreApplication::translate("SourcePulse", "Son de l'ordinateur"))
                                   .toUtf8();
    m_flux = pa_stream_new(m_contexte, nomFlux.constData(), &spec, nullptr);
    bool ok = m_flux != nullptr;
    if (ok) {
        pa_stream_set_state_callback(m_flux, &SourcePulse::etatFlux, this);
        pa_stream_set_read_callback(m_flux, &SourcePulse::lire, this);
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(-1);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(pa_usec_to_bytes(20 * 1000, &spec));
        const auto drapeaux = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
        ok = pa_stream_connect_record(m_flux, m_nomSource.toUtf8().constData(), &attr, drapeaux) == 0;
    }
    if (ok) {
        ok = attendre(m_boucle, [&] {
            const auto e = pa_stream_get_state(m_flux);
            return e == PA_STREAM_READY || !PA_STREAM_IS_GOOD(e);
        }) && pa_stream_get_state(m_flux) == PA_STREAM_READY;
    }
    if (ok) {
        const pa_sample_spec *recu = pa_stream_get_sample_spec(m_flux);
        m_format = FormatAudio{int(recu->rate), int(recu->channels)};
        // Watch the server: a new default device restarts the microphone.
        pa_context_set_subscribe_callback(m_contexte, [](pa_context *c, pa_subscription_event_type_t t, uint32_t, void *p) {
            auto *s = static_cast<SourcePulse *>(p);
            if ((t & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SERVER || !s->m_ouvert)
                return;
            pa_operation *o = pa_context_get_server_info(c, [](pa_context *, const pa_server_info *si, void *p2) {
                auto *s2 = static_cast<SourcePulse *>(p2);
                if (!si || !s2->m_ouvert)
                    return;
                const QString defaut = QString::fromUtf8(s2->m_role == Role::Micro ? si->default_source_name
                                                                                  : si->default_sink_name);
                if (defaut != s2->m_defautConnu)
                    s2->signalerChangement();
            }, s);
            if (o)
                pa_operation_unref(o);
        }, this);
        pa_operation *o = pa_context_subscribe(m_contexte, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr);
        if (o)
            pa_operation_unref(o);
        m_ouvert = true;
    }
    pa_threaded_mainloop_unlock(m_boucle);
    if (!ok) {
        fermer();
        return erreurOuverture();
    }
    qCInfo(lcCapture) << "source ouverte" << m_nomSource << m_format.frequence << "Hz" << m_format.canaux;
    return std::nullopt;
}

void SourcePulse::fermer()
{
    if (!m_boucle)
        return;
    pa_threaded_mainloop_lock(m_boucle);
    m_ouvert = false;
    if (m_flux) {
        pa_stream_set_read_callback(m_flux, nullptr, nullptr);
        pa_stream_set_state_callback(m_flux, nullptr, nullptr);
        pa_stream_disconnect(m_flux);
        pa_stream_unref(m_flux);
        m_flux = nullptr;
    }
    if (m_contexte) {
        pa_context_set_state_callback(m_contexte, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_contexte, nullptr, nullptr);
        pa_context_disconnect(m_contexte);
        pa_context_unref(m_contexte);
        m_contexte = nullptr;
    }
    pa_threaded_mainloop_unlock(m_boucle);
    pa_threaded_mainloop_stop(m_boucle);
    pa_threaded_mainloop_free(m_boucle);
    m_boucle = nullptr;
}

bool SourcePulse::microPresent(const QString &serveur)
{
    SourcePulse s(Role::Micro, serveur);
    if (!s.connecter())
        return false;
    pa_threaded_mainloop_lock(s.m_boucle);
    bool trouve = false;
    s.resoudreSource(trouve);
    pa_threaded_mainloop_unlock(s.m_boucle);
    return trouve;
}

std::unique_ptr<SourceAudio> SourcesPulse::micro()
{
    return std::make_unique<SourcePulse>(SourcePulse::Role::Micro, m_serveur);
}

std::unique_ptr<SourceAudio> SourcesPulse::sonSysteme()
{
    return std::make_unique<SourcePulse>(SourcePulse::Role::SonSysteme, m_serveur);
}
