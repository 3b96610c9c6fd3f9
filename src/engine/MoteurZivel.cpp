// Engine operations of the assistant's tools. The tools live in the rules
// script; these operations turn their failures into answers the model can
// read (a tool run, a validation, the memory never throw) and read back the
// writes of a validated proposal.

#include "engine/Moteur.h"

#include <QCoreApplication>

namespace {

JSONValeur erreurZivel(const QString &texte)
{
    return JSONValeur::objet({{QStringLiteral("erreur"), texte}});
}

} // namespace

JSONValeur Moteur::zivelOutil(const QString &outil, const JSONValeur &entree)
{
    try {
        return appelerJSON(QStringLiteral("zivelOutil"), {outil, entree.texteJSON()});
    } catch (const ErreurMoteur &e) {
        return erreurZivel(QStringLiteral("L'outil ") + outil + QStringLiteral(" a échoué : ") + e.texte());
    } catch (const std::exception &e) {
        return erreurZivel(QStringLiteral("L'outil ") + outil + QStringLiteral(" a échoué : ")
                           + QString::fromUtf8(e.what()));
    }
}

ValidationZivel Moteur::zivelValider(const QString &outil, const JSONValeur &entree)
{
    JSONValeur r;
    try {
        r = appelerJSON(QStringLiteral("zivelValider"), {outil, entree.texteJSON()});
    } catch (const ErreurMoteur &) {
        return {false, QStringLiteral("Validation impossible.")};
    }
    ValidationZivel v;
    if (!r.entrees())
        return v;
    if (const std::optional<JSONValeur> ok = r.valeur(QStringLiteral("ok")))
        v.ok = ok->lireBooleen().value_or(false);
    if (const std::optional<JSONValeur> erreur = r.valeur(QStringLiteral("erreur")))
        v.erreur = erreur->texteBrut();
    return v;
}

void Moteur::zivelConfiguration(const JSONValeur &droits)
{
    try {
        appeler(QStringLiteral("zivelConfiguration"), {droits.texteJSON()});
    } catch (const ErreurMoteur &) {
        // The tools then run without the user's rights: they refuse the changes.
    }
}

ApplicationZivel Moteur::zivelAppliquer(const JSONValeur &proposition)
{
    const JSONValeur r = appelerJSON(QStringLiteral("zivelAppliquer"), {proposition.texteJSON()});
    ApplicationZivel application;
    application.retour = JSONValeur::objet({{QStringLiteral("statut"), QStringLiteral("echec")}});
    if (!r.entrees())
        return application;
    if (const std::optional<JSONValeur> objets = r.valeur(QStringLiteral("objets"))) {
        for (const JSONValeur &e : objets->elements().value_or(JSONValeur::Tableau())) {
            const std::optional<JSONValeur> collection = e.valeur(QStringLiteral("collection"));
            const std::optional<JSONValeur> objet = e.valeur(QStringLiteral("objet"));
            if (!collection || !collection->texteBrut() || !objet || !objet->entrees())
                continue;
            application.objets.append({*collection->texteBrut(), *objet});
        }
    }
    if (const std::optional<JSONValeur> retour = r.valeur(QStringLiteral("retour")))
        application.retour = *retour;
    return application;
}

MemoireZivel Moteur::zivelMemoire(const QStringList &lignes, const QString &action, const JSONValeur &valeur)
{
    JSONValeur r;
    try {
        r = appelerJSON(QStringLiteral("zivelMemoire"),
                        {JSONValeur::tableauDeTextes(lignes).texteJSON(), action, valeur.texteJSON()});
    } catch (const ErreurMoteur &) {
        return {lignes, erreurZivel(QCoreApplication::translate("MoteurZivel", "La mémoire de Zivel ne répond pas."))};
    }
    if (!r.entrees())
        return {lignes, erreurZivel(QCoreApplication::translate("MoteurZivel", "Réponse illisible."))};
    MemoireZivel memoire{lignes, erreurZivel(QCoreApplication::translate("MoteurZivel", "Réponse illisible."))};
    if (const std::optional<JSONValeur> liste = r.valeur(QStringLiteral("liste")))
        memoire.liste = liste->elements() ? liste->textes() : QStringList();
    if (const std::optional<JSONValeur> retour = r.valeur(QStringLiteral("retour")))
        memoire.retour = *retour;
    return memoire;
}

JSONValeur Moteur::zivelContexteAppel(const QString &appelId, const std::optional<JSONValeur> &transcript)
{
    JSONValeur demande = JSONValeur::objet({{QStringLiteral("appelId"), appelId}});
    if (transcript)
        demande.definirValeur(*transcript, QStringLiteral("transcript"));
    return appelerJSON(QStringLiteral("zivelContexteAppel"), {demande.texteJSON()});
}

JSONValeur Moteur::zivelDemo(const JSONValeur &messages, const JSONValeur &contexte)
{
    return appelerJSON(QStringLiteral("zivelDemo"), {messages.texteJSON(), contexte.texteJSON()});
}
