#include "app/autotest/SupportAutoTest.h"

#include "engine/ErreurMoteur.h"
#include "ground/DocumentJSON.h"

#include <algorithm>

namespace {

template<typename T, typename P>
bool tous(const QList<T> &liste, P predicat)
{
    return std::all_of(liste.cbegin(), liste.cend(), predicat);
}

} // namespace

ResultatQuestions appelerResultatQuestions(const JSONValeur &valeur)
{
    std::optional<ResultatQuestions> r = lireJSON<ResultatQuestions>(valeur.donneesJSON());
    if (!r || valeur.genre() != JSONValeur::Genre::Objet)
        throw ErreurMoteur::decodage(QStringLiteral("Moteur.reponseDemo : la réponse n'a pas la forme attendue."));
    return std::move(*r);
}

QList<Segment> segmentsDepuisJSON(const QList<JSONValeur> &lignes)
{
    QList<Segment> segments;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const JSONValeur &l = lignes.at(i);
        const auto texteDe = [&l](const char *cle) {
            const JSONValeur v = l.valeur(QString::fromUtf8(cle)).value_or(JSONValeur());
            return v.genre() == JSONValeur::Genre::Objet || v.genre() == JSONValeur::Genre::Tableau ? QString()
                                                                                                     : v.texte();
        };
        Segment s;
        s.id = QStringLiteral("q%1").arg(i);
        s.locuteur = texteDe("locuteur");
        s.texte = texteDe("texte");
        s.debutMs = 8000 * i;
        s.finMs = s.debutMs + 6000;
        segments.append(s);
    }
    return segments;
}

QList<JSONValeur> transcriptDepuisTours(const QList<TourDemo> &tours, qint64 &compteurMs)
{
    QList<JSONValeur> lignes;
    for (const TourDemo &t : tours) {
        lignes.append(JSONValeur::objet({{QStringLiteral("locuteur"), t.locuteur},
                                         {QStringLiteral("texte"), t.texte},
                                         {QStringLiteral("debutMs"), compteurMs}}));
        compteurMs += 8000;
    }
    return lignes;
}

bool etapesRenseignees(const QList<EtapeFramework> &etapes)
{
    return tous(etapes, [](const EtapeFramework &e) {
        return !e.objectif.isEmpty() || !e.transition.isEmpty()
               || std::any_of(e.questions.cbegin(), e.questions.cend(), [](const QString &q) { return !q.isEmpty(); });
    });
}

bool briefsEtapesComplets(const QList<BriefEtape> &briefs)
{
    return tous(briefs, [](const BriefEtape &b) {
        return !b.objectif.isEmpty() && (b.questions.size() == 1 || b.questions.size() == 2)
               && !b.transition.isEmpty();
    });
}

bool qualificationDepuisAnalyse(const QList<QualificationContact> &qualification, const QString &appelId)
{
    return tous(qualification, [&appelId](const QualificationContact &q) {
        return q.appelId == std::optional<QString>(appelId) && q.source == QLatin1String("analyse") && !q.date.isEmpty();
    });
}

bool toutesParEmail(const QList<EtapeRelance> &etapes)
{
    return tous(etapes, [](const EtapeRelance &e) { return e.canal == QLatin1String("email"); });
}

bool toutesAVenir(const QList<EtapeRelance> &etapes)
{
    return tous(etapes, [](const EtapeRelance &e) { return e.statut == QLatin1String("a_venir"); });
}

bool questionsRattachees(const QList<QuestionQuiMarche> &questions, const QStringList &etapes)
{
    return tous(questions, [&etapes](const QuestionQuiMarche &q) {
        return etapes.contains(q.etapeId) && !q.info.isEmpty();
    });
}

bool objectionsRattachees(const QList<ObjectionAnalyse> &objections, const QStringList &etapes)
{
    return tous(objections, [&etapes](const ObjectionAnalyse &o) { return o.etapeId && etapes.contains(*o.etapeId); });
}

bool etapesSansCouverture(const QList<EtapeMethode> &etapes)
{
    return tous(etapes, [](const EtapeMethode &e) {
        return e.couverte == std::optional<bool>(false)
               && std::none_of(e.criteres.cbegin(), e.criteres.cend(), [](const CritereEtape &c) { return c.rempli; });
    });
}

bool etapesApresAppel(const QList<EtapeRelance> &etapes, const SequenceRelance &sequence)
{
    return tous(etapes, [&sequence](const EtapeRelance &e) {
        return e.date > sequence.dateAppel && (e.estLointaine() || !e.message.isEmpty());
    });
}

bool unTexteContient(const QStringList &textes, const QString &texte)
{
    if (texte.isEmpty())
        return false;
    return std::any_of(textes.cbegin(), textes.cend(), [&texte](const QString &t) { return t.contains(texte); });
}

QStringList textesNonVides(const QStringList &textes)
{
    QStringList r;
    std::copy_if(textes.cbegin(), textes.cend(), std::back_inserter(r), [](const QString &t) { return !t.isEmpty(); });
    return r;
}

QList<BriefQualification> qualificationsManquantes(const QList<BriefQualification> &lignes)
{
    QList<BriefQualification> r;
    for (const BriefQualification &l : lignes) {
        if (l.connu.isEmpty() || !l.manque.isEmpty() || !l.question.isEmpty())
            r.append(l);
    }
    return r;
}

QList<EtapeMethode> etapesNonCouvertes(const QList<EtapeMethode> &etapes)
{
    QList<EtapeMethode> r;
    for (const EtapeMethode &e : etapes) {
        if (e.statut == QLatin1String("non_couvert"))
            r.append(e);
    }
    return r;
}

std::optional<qsizetype> indexAppel(const QList<Appel> &appels, const QString &id)
{
    for (qsizetype i = 0; i < appels.size(); ++i) {
        if (appels.at(i).id == id)
            return i;
    }
    return std::nullopt;
}

std::optional<JSONValeur> chemin(const std::optional<JSONValeur> &racine, const QStringList &cles)
{
    std::optional<JSONValeur> v = racine;
    for (const QString &cle : cles) {
        if (!v || !v->entrees())
            return std::nullopt;
        v = v->valeur(cle);
    }
    return v;
}

qsizetype tailleTableau(const std::optional<JSONValeur> &v)
{
    const std::optional<JSONValeur::Tableau> t = v ? v->elements() : std::nullopt;
    return t ? t->size() : -1;
}

QString texteDe(const JSONValeur &v)
{
    return QString::fromUtf8(v.donneesJSON());
}
