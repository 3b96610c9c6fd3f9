// Connecting a Google or Microsoft calendar: the backend gives the provider's
// consent page, which comes back to "korvalis2://agenda" with the outcome.

#include "cloud/ClientSupabase.h"

#include <QCoreApplication>

namespace {

// One translation context for every label of this file.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ErreurCloud)
};

QString motPage(ClientSupabase::FournisseurAgenda f)
{
    return f == ClientSupabase::FournisseurAgenda::Microsoft ? QStringLiteral("Microsoft") : QStringLiteral("Google");
}

QString nomService(ClientSupabase::FournisseurAgenda f)
{
    return f == ClientSupabase::FournisseurAgenda::Microsoft ? QStringLiteral("Outlook")
                                                             : QStringLiteral("Google Agenda");
}

ErreurCloud pageNonOuverte(ClientSupabase::FournisseurAgenda f)
{
    return {ErreurCloud::Genre::Fonction, 0, QStringLiteral("agenda_echec"),
            Textes::tr("La page de ") + motPage(f) + Textes::tr(" n'a pas pu s'ouvrir."), {}};
}

/// White space other than line breaks, at both ends.
QString rognerSaufLignes(const QString &t)
{
    qsizetype debut = 0;
    qsizetype fin = t.size();
    const auto blanc = [](QChar c) { return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r'); };
    while (debut < fin && blanc(t.at(debut)))
        ++debut;
    while (fin > debut && blanc(t.at(fin - 1)))
        --fin;
    return t.mid(debut, fin - debut);
}

} // namespace

ClientSupabase::NavigateurAuth ClientSupabase::choisirNavigateurAuth(const std::optional<QString> &identifiant,
                                                                     const std::optional<QString> &preference)
{
    const QString p = rognerSaufLignes(preference.value_or(QString())).toLower();
    if (p == QLatin1String("navigateur") || p == QLatin1String("browser"))
        return NavigateurAuth::Navigateur;
    if (p == QLatin1String("feuille") || p == QLatin1String("sheet"))
        return NavigateurAuth::Feuille;
    if (!identifiant)
        return NavigateurAuth::Feuille;
    const QString id = identifiant->toLower();
    if (id.isEmpty() || id == QLatin1String("com.apple.safari"))
        return NavigateurAuth::Feuille;
    return NavigateurAuth::Navigateur;
}

OperationCloud ClientSupabase::connecterAgenda(const QString &fournisseur, const std::optional<QString> &offreId,
                                      const std::optional<QString> &id, Rappel<DebutConnexionAgenda> rappel)
{
    const FournisseurAgenda f = fournisseur.toLower() == QLatin1String("microsoft") ? FournisseurAgenda::Microsoft
                                                                                    : FournisseurAgenda::Google;
    JSONValeur corps = JSONValeur::objet({{QStringLiteral("retour"), ConfigCloud::retourAgenda()},
                                          {QStringLiteral("fournisseur"), fournisseur}});
    if (offreId)
        corps.definirValeur(JSONValeur(*offreId), QStringLiteral("offreId"));
    if (id)
        corps.definirValeur(JSONValeur(*id), QStringLiteral("id"));
    QPointer<ClientSupabase> moi(this);
    return appelerFonction(QStringLiteral("agenda/connecter"), corps, 30, [moi, f, rappel](Resultat<JSONValeur> r) {
        if (!r.ok())
            return rappel(r.echec<DebutConnexionAgenda>());
        if (!moi)
            return rappel(Annulation{});
        const auto url = r.valeur().valeur(QStringLiteral("url"));
        const QUrl page = url && url->texteBrut() ? QUrl(*url->texteBrut(), QUrl::StrictMode) : QUrl();
        if (!page.isValid() || page.scheme().isEmpty())
            return rappel(ErreurCloud{ErreurCloud::Genre::Illisible, 0, QStringLiteral("reponse_illisible"),
                                      ErreurCloud::messageGenerique(), {}});
        const NavigateurAuth ou = moi->choisirNavigateur ? moi->choisirNavigateur() : NavigateurAuth::Navigateur;
        if (ou == NavigateurAuth::Feuille && moi->ouvrirFeuilleWeb) {
            moi->ouvrirFeuilleWeb(page, [moi, f, rappel](Resultat<QUrl> retour) {
                if (const ErreurCloud *e = retour.erreur()) {
                    if (e->genre == ErreurCloud::Genre::Annule)
                        return rappel(*e);
                    return rappel(ErreurCloud{ErreurCloud::Genre::Fonction, 0, QStringLiteral("agenda_echec"),
                                              Textes::tr("La connexion à ") + nomService(f) + Textes::tr(" n'a pas abouti. Réessayez."),
                                              {}});
                }
                if (!retour.ok() || !moi)
                    return rappel(Annulation{});
                const auto lu = moi->lireRetourAgenda(retour.valeur(), f);
                if (!lu.ok())
                    return rappel(lu.echec<DebutConnexionAgenda>());
                rappel(DebutConnexionAgenda{true, lu.valeur(), std::nullopt});
            });
            return;
        }
        if (!moi->ouvrirDansNavigateur || !moi->ouvrirDansNavigateur(page))
            return rappel(pageNonOuverte(f));
        rappel(DebutConnexionAgenda{false, std::nullopt, page});
    });
}

Resultat<std::optional<QString>> ClientSupabase::lireRetourAgenda(const QUrl &lien,
                                                                   std::optional<FournisseurAgenda> parDefaut) const
{
    const auto p = parametresDuLien(lien);
    if (p.value(QStringLiteral("statut")) == QLatin1String("ok")) {
        const QString email = rognerSaufLignes(p.value(QStringLiteral("email")));
        return email.isEmpty() ? std::optional<QString>() : std::optional(email);
    }
    const QString nom = p.value(QStringLiteral("fournisseur")).toLower();
    const FournisseurAgenda f = nom == QLatin1String("microsoft") ? FournisseurAgenda::Microsoft
                                : nom == QLatin1String("google")  ? FournisseurAgenda::Google
                                                                  : parDefaut.value_or(FournisseurAgenda::Google);
    QString code = p.value(QStringLiteral("code"));
    if (code.isEmpty())
        code = QStringLiteral("agenda_echec");
    std::optional<QString> message;
    if (messageErreurAgenda)
        message = messageErreurAgenda(code, f);
    else if (code != QLatin1String("refuse") && code != QLatin1String("annule"))
        message = Textes::tr("La connexion à ") + nomService(f) + Textes::tr(" n'a pas abouti. Réessayez.");
    if (message)
        return ErreurCloud{ErreurCloud::Genre::Fonction, 0, code, *message, {}};
    return ErreurCloud{ErreurCloud::Genre::Annule, 0, QStringLiteral("annule"), QString(), {}};
}

QPair<std::optional<QString>, std::optional<QString>> ClientSupabase::lireConnexionEtOffre(const QUrl &lien)
{
    const auto p = parametresDuLien(lien);
    const QString connexion = rognerSaufLignes(p.value(QStringLiteral("connexion")));
    std::optional<QString> offre;
    if (p.contains(QStringLiteral("offre"))) {
        const QString o = rognerSaufLignes(p.value(QStringLiteral("offre")));
        if (!o.isEmpty())
            offre = o;
    }
    return {connexion.isEmpty() ? std::nullopt : std::optional(connexion), offre};
}
