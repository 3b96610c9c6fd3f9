#pragma once

// The Soniox engine: one stream per voice on two-channel audio (the
// salesperson without speaker separation, the other party with it), or one
// mixed stream with speaker separation on one channel. It splits the audio
// between its streams, gives them one way to obtain a credential (the user's
// key, or the backend's through `fournisseurCle`, shared by the streams for
// 20 s) and folds their status keys into the one the call sees.

#include "audio/FluxSoniox.h"

#include <QDateTime>
#include <QMutex>

class Soniox final : public MoteurTranscription
{
    Q_OBJECT
public:
    explicit Soniox(AccesTranscription acces, QObject *parent = nullptr);
    ~Soniox() override;

    /// The backend's credential supplier, set before `demarrer` when the
    /// account is signed in.
    FournisseurCleSoniox fournisseurCle;

    void definirDelais(const FluxSoniox::Delais &d) { m_delais = d; }
    /// The clock of the 20 s credential sharing (tests move it).
    void definirHorloge(std::function<QDateTime()> h) { m_horloge = std::move(h); }
    /// Addresses of the service (global and EU); settings of the application.
    void definirAdresses(const QUrl &monde, const QUrl &europe) { m_monde = monde; m_europe = europe; }
    static QUrl adresseMonde();
    static QUrl adresseEurope();

    void demarrer(const QString &langue, int canaux, RappelSegment surSegment, RappelEtat surEtat,
                  RappelDemarrage fini) override;
    void envoyer(const QByteArray &morceau) override;
    void terminer(std::function<void()> fini) override;

    static std::pair<QByteArray, QByteArray> separerCanaux(const QByteArray &morceau);
    const QList<FluxSoniox *> &flux() const { return m_flux; }

private:
    void obtenirCle(std::function<void(const Resultat<CleSoniox> &)> fini);
    void etatFlux(int index, const QString &etat);

    AccesTranscription m_acces;
    FluxSoniox::Delais m_delais;
    std::function<QDateTime()> m_horloge = [] { return QDateTime::currentDateTimeUtc(); };
    QUrl m_monde, m_europe;
    QMutex m_verrou; ///< guards m_flux for `envoyer` from other threads
    QList<FluxSoniox *> m_flux;
    struct CleCloud
    {
        QList<std::function<void(const Resultat<CleSoniox> &)>> enAttente;
        std::optional<Resultat<CleSoniox>> resultat;
        QDateTime quand;
        int numero = 0;
    };
    std::shared_ptr<CleCloud> m_cleCloud;
    int m_numeroCle = 0;
    QStringList m_etats;
    bool m_demarre = false;
    bool m_coupe = false;
    RappelEtat m_rappelEtat;
};
