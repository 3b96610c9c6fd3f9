#include "model/call/ConfigAppelJSON.h"

#include "ground/DocumentJSON.h"

#include <QCoreApplication>

namespace configAppel {

namespace {

QString erreurCle(const char *cle)
{
    return QCoreApplication::translate("ConfigAppel", "Description d'appel illisible : la clé « %1 » manque ou n'a pas le bon type.")
        .arg(QString::fromLatin1(cle));
}

// A present, non-null value under `cle`.
const NoeudJSON *valeur(const NoeudJSON &objet, const char *cle)
{
    const auto it = objet.FindMember(cle);
    if (it == objet.MemberEnd() || it->value.IsNull())
        return nullptr;
    return &it->value;
}

struct Lecteur
{
    const NoeudJSON &objet;
    std::optional<QString> erreur;

    bool texteRequis(const char *cle, QString &sortie)
    {
        const NoeudJSON *v = valeur(objet, cle);
        if (!v || !v->IsString()) {
            erreur = erreurCle(cle);
            return false;
        }
        sortie = texteDe(*v);
        return true;
    }
    bool texte(const char *cle, std::optional<QString> &sortie)
    {
        const NoeudJSON *v = valeur(objet, cle);
        if (!v)
            return true;
        if (!v->IsString()) {
            erreur = erreurCle(cle);
            return false;
        }
        sortie = texteDe(*v);
        return true;
    }
    bool booleen(const char *cle, std::optional<bool> &sortie)
    {
        const NoeudJSON *v = valeur(objet, cle);
        if (!v)
            return true;
        if (!v->IsBool()) {
            erreur = erreurCle(cle);
            return false;
        }
        sortie = v->GetBool();
        return true;
    }
    bool textes(const char *cle, std::optional<QStringList> &sortie)
    {
        const NoeudJSON *v = valeur(objet, cle);
        if (!v)
            return true;
        if (!v->IsArray()) {
            erreur = erreurCle(cle);
            return false;
        }
        QStringList liste;
        for (const auto &e : v->GetArray()) {
            if (!e.IsString()) {
                erreur = erreurCle(cle);
                return false;
            }
            liste.append(texteDe(e));
        }
        sortie = liste;
        return true;
    }
    template<typename T>
    bool enregistrement(const char *cle, std::optional<T> &sortie)
    {
        const NoeudJSON *v = valeur(objet, cle);
        if (!v)
            return true;
        std::optional<T> lu = v->IsObject() ? T::depuisJSON(*v) : std::nullopt;
        if (!lu) {
            erreur = erreurCle(cle);
            return false;
        }
        sortie = std::move(lu);
        return true;
    }
    bool participants(const char *cle, std::optional<QList<ParticipantReunion>> &sortie)
    {
        const NoeudJSON *v = valeur(objet, cle);
        if (!v)
            return true;
        if (!v->IsArray()) {
            erreur = erreurCle(cle);
            return false;
        }
        QList<ParticipantReunion> liste;
        for (const auto &e : v->GetArray()) {
            std::optional<ParticipantReunion> p = e.IsObject() ? ParticipantReunion::depuisJSON(e) : std::nullopt;
            if (!p) {
                erreur = erreurCle(cle);
                return false;
            }
            liste.append(*p);
        }
        sortie = liste;
        return true;
    }
};

} // namespace

Lecture depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return QCoreApplication::translate("ConfigAppel", "Description d'appel illisible : un objet JSON est attendu.");
    ConfigAppel c;
    Lecteur l{v, std::nullopt};
    const bool ok = l.texteRequis("contactId", c.contactId) && l.texteRequis("type", c.type)
        && l.texteRequis("objectif", c.objectif) && l.texteRequis("methode", c.methode)
        && l.texteRequis("langue", c.langue) && l.texteRequis("source", c.source) && l.enregistrement("brief", c.brief)
        && l.booleen("enregistrer", c.enregistrer) && l.texte("offreId", c.offreId)
        && l.booleen("aidesTempsReel", c.aidesTempsReel) && l.texte("titre", c.titre)
        && l.textes("objectifsAjoutes", c.objectifsAjoutes) && l.textes("questionsAjoutees", c.questionsAjoutees)
        && l.booleen("demarrageAuto", c.demarrageAuto) && l.participants("participants", c.participants)
        && l.enregistrement("prospection", c.prospection);
    if (!ok)
        return *l.erreur;
    return c;
}

Lecture depuisDonnees(const QByteArray &json)
{
    const std::optional<rapidjson::Document> doc = analyserJSON(json);
    if (!doc)
        return QCoreApplication::translate("ConfigAppel", "Description d'appel illisible : ce n'est pas du JSON.");
    return depuisJSON(*doc);
}

void versJSON(const ConfigAppel &c, EcrivainJSON &e)
{
    e.debutObjet();
    e.champ("contactId", c.contactId);
    e.champ("type", c.type);
    e.champ("objectif", c.objectif);
    e.champ("methode", c.methode);
    e.champ("langue", c.langue);
    e.champ("source", c.source);
    e.champ("brief", c.brief);
    e.champ("enregistrer", c.enregistrer);
    e.champ("offreId", c.offreId);
    e.champ("aidesTempsReel", c.aidesTempsReel);
    e.champ("titre", c.titre);
    e.champ("objectifsAjoutes", c.objectifsAjoutes);
    e.champ("questionsAjoutees", c.questionsAjoutees);
    e.champ("demarrageAuto", c.demarrageAuto);
    e.champ("participants", c.participants);
    e.champ("prospection", c.prospection);
    e.finObjet();
}

QByteArray versDonnees(const ConfigAppel &config)
{
    EcrivainJSON e;
    versJSON(config, e);
    const std::string s = e.prendre();
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace configAppel
