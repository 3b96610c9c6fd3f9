#include "ai/ReponseDemo.h"

#include "ai/ChoixModele.h"
#include "ai/ErreursIA.h"
#include "ai/LectureJSON.h"
#include "engine/OperationsAnalyse.h"
#include "engine/OperationsAppel.h"
#include "engine/Moteur.h"
#include "ground/DocumentJSON.h"
#include "ground/Graphemes.h"
#include "store/Store.h"

#include <QStringDecoder>

ReponseDemo::ReponseDemo(Horloge &horloge, Moteur &moteur, const Store *store, QString tache,
                         JSONValeur payload, DiffuseurPartiel::Rappel partiel, Fin fin, double vitesse,
                         QObject *parent)
    : QObject(parent), m_horloge(horloge), m_moteur(moteur), m_store(store), m_tache(std::move(tache)),
      m_payload(std::move(payload)), m_partiel(std::move(partiel)), m_fin(std::move(fin)), m_vitesse(vitesse)
{
}

ReponseDemo::~ReponseDemo()
{
    if (m_attente)
        m_horloge.annuler(m_attente);
}

Appel ReponseDemo::appelPourDemo(const JSONValeur &payload, const Store *store)
{
    if (payload.genre() != JSONValeur::Genre::Objet)
        return Appel();
    if (store) {
        if (std::optional<QString> id =
                texteMembre(payload, QStringLiteral("appelId")))
            if (std::optional<Appel> stocke = store->appel(*id))
                return *stocke;
    }
    Appel appel;
    if (std::optional<JSONValeur> entree = payload.valeur(QStringLiteral("appel")))
        appel = lireJSON<Appel>(entree->donneesJSON()).value_or(Appel());
    if (std::optional<JSONValeur> t = payload.valeur(QStringLiteral("transcript"))) {
        const std::optional<rapidjson::Document> doc = analyserJSON(t->donneesJSON());
        if (doc && doc->IsArray()) {
            QList<Segment> segments;
            for (const auto &element : doc->GetArray())
                if (std::optional<Segment> s = Segment::depuisJSON(element))
                    segments.append(*s);
            appel.transcript = segments;
        }
    }
    if (std::optional<JSONValeur> m = payload.valeur(QStringLiteral("metriques")))
        if (std::optional<Metriques> metriques = lireJSON<Metriques>(m->donneesJSON()))
            appel.metriques = *metriques;
    return appel;
}

void ReponseDemo::demarrer()
{
    if (m_store)
        chargerMoteurPourTache(m_moteur, *m_store, m_payload, std::nullopt);
    const bool analyse = m_tache == QLatin1String("analyse");
    m_etapes = analyse ? 10 : 5;
    m_dureeMs = analyse ? 1800 : 600;
    try {
        m_reponse = analyse ? moteur::analyseDemo(m_moteur, appelPourDemo(m_payload, m_store))
                            : moteur::reponseTache(m_moteur, m_tache, m_payload);
    } catch (const ErreurMoteur &e) {
        return finir(std::nullopt, std::make_exception_ptr(ErreurClaude(e.description())));
    } catch (...) {
        return finir(std::nullopt, std::current_exception());
    }
    if (m_reponse.genre() != JSONValeur::Genre::Objet)
        return finir(std::nullopt, std::make_exception_ptr(ErreurClaude(phrasesIA::demoSansReponse())));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    m_texte = utf8(m_reponse.donneesJSON());
    if (utf8.hasError())
        m_texte = QStringLiteral("null");
    m_n = nombreGraphemes(m_texte);
    m_d = 1;
    const qint64 pas = qint64(double(m_dureeMs) / m_etapes / std::max(m_vitesse, 0.01));
    m_attente = m_horloge.programmer(pas, this, [this] { etape(); });
}

void ReponseDemo::etape()
{
    m_attente = 0;
    if (m_fini)
        return;
    if (m_partiel) {
        std::optional<JSONValeur> valeur = m_d == m_etapes
            ? std::optional<JSONValeur>(m_reponse)
            : JSONValeur::depuisTexteTronque(premiersGraphemes(m_texte, m_n * m_d / m_etapes));
        if (valeur && (!m_dernier || !(*m_dernier == *valeur))) {
            m_dernier = valeur;
            m_partiel(*valeur);
            if (m_fini) // the callback cancelled the task
                return;
        }
    }
    if (m_d == m_etapes)
        return finir(m_reponse, nullptr);
    ++m_d;
    const qint64 pas = qint64(double(m_dureeMs) / m_etapes / std::max(m_vitesse, 0.01));
    m_attente = m_horloge.programmer(pas, this, [this] { etape(); });
}

void ReponseDemo::annuler()
{
    m_fini = true;
    if (m_attente)
        m_horloge.annuler(std::exchange(m_attente, 0));
}

void ReponseDemo::finir(std::optional<JSONValeur> r, std::exception_ptr e)
{
    if (m_fini)
        return;
    m_fini = true;
    if (m_fin)
        m_fin(std::move(r), e);
}
