#include "ground/ReponseModele.h"

#include "ground/JSONValeur.h"

namespace reponseModele {

QString retirerBlocCodeDebut(const QString &t)
{
    if (!t.startsWith(QLatin1String("```")))
        return t;
    qsizetype pos = 3;
    if (t.size() >= 7 && t.mid(3, 4).toLower() == QLatin1String("json"))
        pos = 7;
    while (pos < t.size() && t.at(pos).isSpace())
        ++pos;
    return t.mid(pos);
}

QString retirerBlocCodeFin(const QString &t)
{
    qsizetype fin = t.size();
    while (fin > 0 && t.at(fin - 1).isSpace())
        --fin;
    if (fin == 0)
        return t;
    if (fin >= 3 && t.mid(fin - 3, 3) == QLatin1String("```"))
        return t.left(fin - 3);
    return t;
}

Ouvertures analyserOuvertures(const QString &t)
{
    Ouvertures o;
    for (const QChar c : t) {
        if (o.dansChaine) {
            if (o.echappementEnCours)
                o.echappementEnCours = false;
            else if (c == u'\\')
                o.echappementEnCours = true;
            else if (c == u'"')
                o.dansChaine = false;
            continue;
        }
        if (c == u'{')
            o.fermetures.append(u'}');
        else if (c == u'[')
            o.fermetures.append(u']');
        else if ((c == u'}' || c == u']') && !o.fermetures.isEmpty())
            o.fermetures.removeLast();
        else if (c == u'"')
            o.dansChaine = true;
    }
    return o;
}

QString retirerSeparateursFin(const QString &t)
{
    qsizetype fin = t.size();
    while (fin > 0) {
        const QChar c = t.at(fin - 1);
        if (c != u',' && c != u':' && !c.isSpace())
            break;
        --fin;
    }
    return t.left(fin);
}

QString retirerCleOrpheline(const QString &t)
{
    if (t.size() < 2 || !t.endsWith(u'"'))
        return t;
    const qsizetype precedente = t.lastIndexOf(u'"', t.size() - 2);
    if (precedente < 0)
        return t;
    qsizetype i = precedente - 1;
    while (i >= 0 && t.at(i).isSpace())
        --i;
    if (i >= 0 && t.at(i) == u',')
        return t.left(i);
    return t;
}

} // namespace reponseModele

using namespace reponseModele;

std::optional<JSONValeur> JSONValeur::depuisReponseModele(const QString &texte)
{
    const QString rogne = texte.trimmed();
    if (std::optional<JSONValeur> v = depuisTexte(rogne)) {
        if (v->genre() == Genre::Objet || v->genre() == Genre::Tableau)
            return v;
    }
    const QString sansBlocs = retirerBlocCodeFin(retirerBlocCodeDebut(rogne));
    const qsizetype debut = sansBlocs.indexOf(u'{');
    const qsizetype fin = sansBlocs.lastIndexOf(u'}');
    if (debut < 0 || fin < 0 || fin <= debut)
        return std::nullopt;
    std::optional<JSONValeur> v = depuisTexte(sansBlocs.mid(debut, fin - debut + 1));
    if (v && v->genre() == Genre::Objet)
        return v;
    return std::nullopt;
}

std::optional<JSONValeur> JSONValeur::depuisTexteTronque(const QString &texte)
{
    const QString sansBloc = retirerBlocCodeDebut(texte.trimmed());
    const qsizetype debut = sansBloc.indexOf(u'{');
    if (debut < 0)
        return std::nullopt;
    QString candidat = retirerBlocCodeFin(sansBloc.mid(debut)).trimmed();

    for (int tentative = 0; tentative < 8; ++tentative) {
        if (candidat.isEmpty())
            return std::nullopt;
        const Ouvertures scan = analyserOuvertures(candidat);
        QString travail = candidat;
        if (scan.dansChaine) {
            if (scan.echappementEnCours)
                travail.chop(1);
            travail.append(u'"');
        }
        travail = retirerCleOrpheline(retirerSeparateursFin(travail));
        const Ouvertures reste = analyserOuvertures(travail);
        for (qsizetype i = reste.fermetures.size() - 1; i >= 0; --i)
            travail.append(reste.fermetures.at(i));
        if (std::optional<JSONValeur> v = depuisTexte(travail)) {
            if (v->genre() == Genre::Objet || v->genre() == Genre::Tableau)
                return v;
        }
        const qsizetype coupure = std::max({candidat.lastIndexOf(u','), candidat.lastIndexOf(u'{'),
                                            candidat.lastIndexOf(u'[')});
        if (coupure <= 0)
            return std::nullopt;
        if (candidat.at(coupure) == u',')
            candidat = candidat.left(coupure);
        else if (coupure != candidat.size() - 1)
            candidat = candidat.left(coupure + 1);
    }
    return std::nullopt;
}
