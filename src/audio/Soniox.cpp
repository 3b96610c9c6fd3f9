#include "audio/Soniox.h"

#include <QPointer>
#include <QTimer>

Soniox::Soniox(AccesTranscription acces, QObject *parent)
    : MoteurTranscription(parent), m_acces(std::move(acces)), m_monde(adresseMonde()), m_europe(adresseEurope())
{
}

Soniox::~Soniox() = default;

QUrl Soniox::adresseMonde()
{
    return QUrl(QStringLiteral("wss://stt-rt.soniox.com/transcribe-websocket"));
}

QUrl Soniox::adresseEurope()
{
    return QUrl(QStringLiteral("wss://stt-rt.eu.soniox.com/transcribe-websocket"));
}

void Soniox::obtenirCle(std::function<void(const Resultat<CleSoniox> &)> fini)
{
    if (!fournisseurCle) {
        const QString cle = m_acces.lireCle(QStringLiteral("soniox"));
        Resultat<CleSoniox> r = ErreurTranscription::indisponible();
        if (!cle.isEmpty())
            r = CleSoniox{cle, m_acces.sonioxEurope() ? m_europe : m_monde, SourceCle::Cle};
        QMetaObject::invokeMethod(this, [fini, r] { fini(r); }, Qt::QueuedConnection);
        return;
    }
    // Both streams of a call connect at once: they share one backend fetch,
    // and reconnections within 20 s reuse its key.
    const QDateTime maintenant = m_horloge();
    if (m_cleCloud && m_cleCloud->quand.msecsTo(maintenant) < 20000) {
        if (m_cleCloud->resultat) {
            const auto r = *m_cleCloud->resultat;
            QMetaObject::invokeMethod(this, [fini, r] { fini(r); }, Qt::QueuedConnection);
        } else {
            m_cleCloud->enAttente.append(fini);
        }
        return;
    }
    auto c = std::make_shared<CleCloud>();
    c->quand = maintenant;
    c->numero = ++m_numeroCle;
    c->enAttente.append(fini);
    m_cleCloud = c;
    QPointer<Soniox> moi(this);
    fournisseurCle([moi, c](const Resultat<CleSoniox> &r) {
        c->resultat = r;
        if (moi && std::holds_alternative<ErreurTranscription>(r) && moi->m_cleCloud && moi->m_cleCloud->numero == c->numero)
            moi->m_cleCloud.reset(); // the next connection asks again
        const auto attentes = std::exchange(c->enAttente, {});
        for (const auto &a : attentes)
            a(r);
    });
}

void Soniox::demarrer(const QString &langue, int canaux, RappelSegment surSegment, RappelEtat surEtat,
                      RappelDemarrage fini)
{
    QList<RoleFluxSoniox> roles = canaux >= 2 ? QList{RoleFluxSoniox::Vous, RoleFluxSoniox::Prospect}
                                              : QList{RoleFluxSoniox::Mixte};
    QList<FluxSoniox *> flux;
    QPointer<Soniox> moi(this);
    for (auto role : roles) {
        auto *f = new FluxSoniox(role, langue, role != RoleFluxSoniox::Vous, [moi](auto rendre) {
            if (!moi) {
                rendre(ErreurTranscription::annulation());
                return;
            }
            moi->obtenirCle(rendre);
        }, this);
        f->definirDelais(m_delais);
        flux.append(f);
    }
    {
        QMutexLocker l(&m_verrou);
        m_flux = flux;
    }
    m_etats = QStringList(flux.size(), EtatMoteur::connexion);
    m_demarre = false;
    m_coupe = false;
    m_rappelEtat = surEtat;
    QMetaObject::invokeMethod(this, [surEtat] { if (surEtat) surEtat(EtatMoteur::connexion); }, Qt::QueuedConnection);

    struct Attente { int restants; std::optional<ErreurTranscription> premiere; };
    auto attente = std::make_shared<Attente>(Attente{int(flux.size()), std::nullopt});
    for (int i = 0; i < flux.size(); ++i) {
        flux[i]->demarrer(surSegment, [moi, i](const QString &e) { if (moi) moi->etatFlux(i, e); },
            [this, attente, fini, flux](const std::optional<ErreurTranscription> &e) {
                if (e && !attente->premiere) {
                    attente->premiere = e;
                    // The others are closed (a pending opening is cancelled).
                    for (auto *f : flux)
                        f->terminer({});
                }
                if (--attente->restants > 0)
                    return;
                if (!attente->premiere) {
                    m_demarre = true;
                    m_etats = QStringList(flux.size(), EtatMoteur::ouvert);
                    if (m_rappelEtat)
                        m_rappelEtat(EtatMoteur::ouvert);
                    if (fini)
                        fini(std::nullopt);
                    return;
                }
                // Every stream is closed one after the other, then "ferme".
                auto suivant = std::make_shared<std::function<void(int)>>();
                *suivant = [this, flux, fini, attente, suivant](int k) {
                    if (k >= flux.size()) {
                        const auto r = std::exchange(m_rappelEtat, nullptr);
                        if (r)
                            r(EtatMoteur::ferme);
                        if (fini)
                            fini(attente->premiere);
                        *suivant = nullptr;
                        return;
                    }
                    flux[k]->terminer([suivant, k] { if (*suivant) (*suivant)(k + 1); });
                };
                (*suivant)(0);
            });
    }
}

void Soniox::etatFlux(int index, const QString &etat)
{
    if (index < 0 || index >= m_etats.size())
        return;
    m_etats[index] = etat;
    if (!m_demarre || m_coupe || !m_rappelEtat)
        return;
    if (etat == EtatMoteur::reconnexion) {
        m_rappelEtat(etat);
    } else if (etat == EtatMoteur::ouvert || etat == EtatMoteur::ferme) {
        if (m_etats.count(etat) == m_etats.size())
            m_rappelEtat(etat);
    } else if (etat == EtatMoteur::coupee) {
        m_coupe = true;
        QList<FluxSoniox *> flux;
        {
            QMutexLocker l(&m_verrou);
            flux = m_flux;
        }
        for (int i = 0; i < flux.size(); ++i)
            if (i != index)
                flux[i]->terminer({});
        m_rappelEtat(etat);
    }
}

std::pair<QByteArray, QByteArray> Soniox::separerCanaux(const QByteArray &morceau)
{
    const qsizetype trames = morceau.size() / 4;
    QByteArray a(trames * 2, Qt::Uninitialized), b(trames * 2, Qt::Uninitialized);
    const char *s = morceau.constData();
    for (qsizetype i = 0; i < trames; ++i) {
        a[2 * i] = s[4 * i];
        a[2 * i + 1] = s[4 * i + 1];
        b[2 * i] = s[4 * i + 2];
        b[2 * i + 1] = s[4 * i + 3];
    }
    return {a, b};
}

void Soniox::envoyer(const QByteArray &morceau)
{
    QList<FluxSoniox *> flux;
    {
        QMutexLocker l(&m_verrou);
        flux = m_flux;
    }
    if (morceau.isEmpty() || flux.isEmpty())
        return;
    if (flux.size() == 1) {
        flux[0]->envoyer(morceau);
        return;
    }
    const auto [vous, prospect] = separerCanaux(morceau);
    flux[0]->envoyer(vous);
    flux[1]->envoyer(prospect);
}

void Soniox::terminer(std::function<void()> fini)
{
    QList<FluxSoniox *> flux;
    {
        QMutexLocker l(&m_verrou);
        flux = m_flux;
    }
    if (flux.isEmpty()) {
        if (fini)
            QMetaObject::invokeMethod(this, fini, Qt::QueuedConnection);
        return;
    }
    auto restants = std::make_shared<int>(int(flux.size()));
    for (auto *f : flux)
        f->terminer([restants, fini] {
            if (--*restants == 0 && fini)
                fini();
        });
}
