#include "call/guidage/FiltreEcho.h"

#include "ground/Graphemes.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Characters as the user sees them; plain Latin text (the usual case once the
// accents are gone) needs no boundary search.
qsizetype longueur(const QString &t)
{
    for (QChar c : t) {
        if (c.unicode() >= 0x0300)
            return nombreGraphemes(t);
    }
    return t.size();
}

bool estApostrophe(char32_t c)
{
    return c == 0x0027 || c == 0x2019 || c == 0x02BC || c == 0x0060;
}

// Pieces between runs of white space (any Unicode space), untouched.
QStringList jetonsBruts(const QString &texte)
{
    QStringList jetons;
    qsizetype debut = -1;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte.at(i).isSpace()) {
            if (debut >= 0)
                jetons.append(texte.mid(debut, i - debut));
            debut = -1;
        } else if (debut < 0) {
            debut = i;
        }
    }
    if (debut >= 0)
        jetons.append(texte.mid(debut));
    return jetons;
}

qint64 arrondi(double v)
{
    return static_cast<qint64>(std::llround(v));
}

// Similar words, their lengths known.
bool semblablesL(const QString &a, qsizetype la, const QString &b, qsizetype lb)
{
    if (a == b)
        return true;
    const qsizetype m = std::min(la, lb);
    if (m < 5 || std::abs(la - lb) > 2)
        return false;
    const int d = FiltreEcho::distanceEdition(a, b);
    return m <= 7 ? d <= 1 : d <= 2;
}

std::vector<qsizetype> longueurs(const std::vector<FiltreEcho::Mot> &mots)
{
    std::vector<qsizetype> l;
    l.reserve(mots.size());
    for (const auto &m : mots)
        l.push_back(longueur(m.norme));
    return l;
}

// Longest common subsequence over the similarity of words, walked from the
// start; ties advance in the first list.
std::vector<FiltreEcho::Paire> alignerMots(const std::vector<const FiltreEcho::Mot *> &a,
                                           const std::vector<const FiltreEcho::Mot *> &b)
{
    std::vector<FiltreEcho::Paire> paires;
    const size_t na = a.size();
    const size_t nb = b.size();
    if (na == 0 || nb == 0)
        return paires;
    std::vector<qsizetype> la(na), lb(nb);
    for (size_t i = 0; i < na; ++i)
        la[i] = longueur(a[i]->norme);
    for (size_t j = 0; j < nb; ++j)
        lb[j] = longueur(b[j]->norme);
    std::vector<unsigned char> sem(na * nb);
    for (size_t i = 0; i < na; ++i)
        for (size_t j = 0; j < nb; ++j)
            sem[i * nb + j] = semblablesL(a[i]->norme, la[i], b[j]->norme, lb[j]);
    const size_t largeur = nb + 1;
    std::vector<int> L((na + 1) * largeur, 0);
    for (size_t i = na; i-- > 0;) {
        for (size_t j = nb; j-- > 0;) {
            L[i * largeur + j] = sem[i * nb + j]
                ? L[(i + 1) * largeur + j + 1] + 1
                : std::max(L[(i + 1) * largeur + j], L[i * largeur + j + 1]);
        }
    }
    size_t i = 0, j = 0;
    while (i < na && j < nb) {
        if (sem[i * nb + j] && L[i * largeur + j] == L[(i + 1) * largeur + j + 1] + 1) {
            paires.emplace_back(static_cast<qsizetype>(i), static_cast<qsizetype>(j));
            ++i;
            ++j;
        } else if (L[(i + 1) * largeur + j] >= L[i * largeur + j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return paires;
}

std::vector<const FiltreEcho::Mot *> pointeurs(const std::vector<FiltreEcho::Mot> &mots)
{
    std::vector<const FiltreEcho::Mot *> p;
    p.reserve(mots.size());
    for (const auto &m : mots)
        p.push_back(&m);
    return p;
}

} // namespace

bool FiltreEcho::estHesitation(const QString &norme)
{
    static const QSet<QString> mots = {
        QStringLiteral("euh"), QStringLiteral("heu"), QStringLiteral("hum"), QStringLiteral("hmm"),
        QStringLiteral("mmh"), QStringLiteral("mhm"), QStringLiteral("ben"), QStringLiteral("bah"),
        QStringLiteral("hein"), QStringLiteral("bon"),
    };
    return mots.contains(norme);
}

bool FiltreEcho::estReponseCourte(const QString &norme)
{
    static const QSet<QString> mots = {
        QStringLiteral("oui"), QStringLiteral("ouais"), QStringLiteral("non"), QStringLiteral("si"),
        QStringLiteral("daccord"), QStringLiteral("ok"), QStringLiteral("okay"), QStringLiteral("tres"),
        QStringLiteral("bien"), QStringLiteral("parfait"), QStringLiteral("exactement"),
        QStringLiteral("absolument"), QStringLiteral("entendu"), QStringLiteral("super"),
        QStringLiteral("merci"), QStringLiteral("top"), QStringLiteral("voila"), QStringLiteral("tout"),
        QStringLiteral("a"), QStringLiteral("fait"), QStringLiteral("sur"), QStringLiteral("je"),
        QStringLiteral("comprends"), QStringLiteral("vois"), QStringLiteral("cest"), QStringLiteral("ca"),
        QStringLiteral("note"), QStringLiteral("bon"), QStringLiteral("ah"), QStringLiteral("oh"),
        QStringLiteral("hum"), QStringLiteral("euh"), QStringLiteral("mmh"), QStringLiteral("hmm"),
        QStringLiteral("mhm"), QStringLiteral("effectivement"), QStringLiteral("evidemment"),
        QStringLiteral("genial"), QStringLiteral("nickel"), QStringLiteral("carrement"),
        QStringLiteral("allez"), QStringLiteral("vas"), QStringLiteral("y"), QStringLiteral("en"),
        QStringLiteral("effet"), QStringLiteral("et"), QStringLiteral("alors"),
    };
    return mots.contains(norme);
}

QStringList FiltreEcho::normaliser(const QString &brut)
{
    // Compatibility decomposition folds the width forms and separates the
    // accents, which are then dropped.
    const QString decompose = brut.normalized(QString::NormalizationForm_KD);
    QString plie;
    plie.reserve(decompose.size());
    for (QChar c : decompose) {
        const auto cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining
            || cat == QChar::Mark_Enclosing)
            continue;
        plie.append(c);
    }
    plie = plie.normalized(QString::NormalizationForm_C).toCaseFolded().toLower();

    QStringList mots;
    QString courant;
    const auto pousser = [&] {
        if (!courant.isEmpty()) {
            mots.append(courant);
            courant.clear();
        }
    };
    const QList<uint> points = plie.toUcs4();
    for (uint p : points) {
        const char32_t c = p;
        if (estApostrophe(c))
            continue; // "c'est" reads "cest", "aujourd'hui" "aujourdhui"
        if (QChar::isLetterOrNumber(c)) {
            if (QChar::requiresSurrogates(c)) {
                courant.append(QChar(QChar::highSurrogate(c)));
                courant.append(QChar(QChar::lowSurrogate(c)));
            } else {
                courant.append(QChar(static_cast<char16_t>(c)));
            }
        } else
            pousser();
    }
    pousser();
    return mots;
}

FiltreEcho::Decoupage FiltreEcho::decouper(const QString &texte)
{
    Decoupage d;
    d.bruts = jetonsBruts(texte);
    for (qsizetype k = 0; k < d.bruts.size(); ++k) {
        for (const QString &w : normaliser(d.bruts.at(k))) {
            bool chiffre = false;
            for (QChar c : w) {
                if (c.isNumber()) {
                    chiffre = true;
                    break;
                }
            }
            const bool plein = (longueur(w) >= 3 || chiffre) && !estHesitation(w);
            d.mots.push_back(Mot{w, plein, k});
        }
    }
    return d;
}

std::vector<double> FiltreEcho::tempsMots(qsizetype nombre, qint64 debutMs, qint64 finMs)
{
    std::vector<double> t;
    if (nombre <= 0)
        return t;
    t.reserve(static_cast<size_t>(nombre));
    const double duree = static_cast<double>(std::max<qint64>(finMs - debutMs, 0));
    for (qsizetype i = 0; i < nombre; ++i)
        t.push_back(static_cast<double>(debutMs) + ((static_cast<double>(i) + 0.5) * duree) / static_cast<double>(nombre));
    return t;
}

int FiltreEcho::distanceEdition(const QString &a, const QString &b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    std::vector<int> precedente(static_cast<size_t>(y.size()) + 1);
    std::vector<int> courante(precedente.size());
    for (size_t j = 0; j < precedente.size(); ++j)
        precedente[j] = static_cast<int>(j);
    for (qsizetype i = 0; i < x.size(); ++i) {
        courante[0] = static_cast<int>(i + 1);
        for (qsizetype j = 0; j < y.size(); ++j) {
            const int cout = x[i] == y[j] ? 0 : 1;
            courante[j + 1] = std::min({precedente[j + 1] + 1, courante[j] + 1, precedente[j] + cout});
        }
        std::swap(precedente, courante);
    }
    return precedente.back();
}

bool FiltreEcho::semblables(const QString &a, const QString &b)
{
    return semblablesL(a, longueur(a), b, longueur(b));
}

std::vector<FiltreEcho::Paire> FiltreEcho::aligner(const std::vector<Mot> &a, const std::vector<Mot> &b)
{
    return alignerMots(pointeurs(a), pointeurs(b));
}

std::optional<qsizetype> FiltreEcho::chercherSuite(const std::vector<Mot> &a, const std::vector<Mot> &b)
{
    if (a.empty() || b.size() < a.size())
        return std::nullopt;
    const std::vector<qsizetype> la = longueurs(a);
    const std::vector<qsizetype> lb = longueurs(b);
    for (size_t k = 0; k + a.size() <= b.size(); ++k) {
        bool tous = true;
        for (size_t i = 0; i < a.size() && tous; ++i)
            tous = semblablesL(a[i].norme, la[i], b[k + i].norme, lb[k + i]);
        if (tous)
            return static_cast<qsizetype>(k);
    }
    return std::nullopt;
}

std::vector<std::vector<FiltreEcho::Paire>> FiltreEcho::blocs(const std::vector<Paire> &paires)
{
    std::vector<std::vector<Paire>> runs;
    for (const Paire &p : paires) {
        if (!runs.empty()) {
            const Paire &der = runs.back().back();
            if (p.first - der.first <= 2 && p.second - der.second <= 2) {
                runs.back().push_back(p);
                continue;
            }
        }
        runs.push_back({p});
    }
    return runs;
}

bool FiltreEcho::tempsCoherents(const std::vector<Paire> &paires, const std::vector<double> &tp,
                                const std::vector<double> &tl, qint64 toleranceMs)
{
    if (paires.empty())
        return false;
    const double tol = static_cast<double>(toleranceMs);
    const auto [i0, j0] = paires.front();
    const auto [i1, j1] = paires.back();
    if (tp[i0] > tl[j1] + tol || tp[i1] < tl[j0] - tol)
        return false;
    std::vector<double> ecarts;
    ecarts.reserve(paires.size());
    for (const auto &[i, j] : paires)
        ecarts.push_back(tp[i] - tl[j]);
    std::sort(ecarts.begin(), ecarts.end());
    const size_t n = ecarts.size();
    const double mediane = n % 2 == 1 ? ecarts[n / 2] : (ecarts[n / 2 - 1] + ecarts[n / 2]) / 2.0;
    return std::abs(mediane) <= std::max(tol, (tl[j1] - tl[j0]) / 2.0);
}

QString FiltreEcho::recomposer(const QStringList &bruts)
{
    static const QString ponctuation = QStringLiteral(",;:.!?\u2026-");
    QString t = bruts.join(QLatin1Char(' ')).trimmed();
    while (!t.isEmpty() && ponctuation.contains(t.front())) {
        t.remove(0, 1);
        // Only spaces and tabs: a line break inside the text stays.
        qsizetype debut = 0;
        while (debut < t.size() && (t[debut] == QLatin1Char(' ') || t[debut] == QLatin1Char('\t')))
            ++debut;
        qsizetype fin = t.size();
        while (fin > debut && (t[fin - 1] == QLatin1Char(' ') || t[fin - 1] == QLatin1Char('\t')))
            --fin;
        t = t.mid(debut, fin - debut);
    }
    if (!t.isEmpty() && t.front().isLower())
        t[0] = t.front().toUpper();
    return t;
}

void FiltreEcho::ajouter(const QString &texte, qint64 debutMs, qint64 finMs, bool final)
{
    Morceau m{texte, debutMs, std::max(debutMs, finMs), decouper(texte).mots};
    if (!final) {
        m_enCours = std::move(m);
        return;
    }
    m_finals.push_back(std::move(m));
    m_enCours.reset();
    qint64 plusTard = m_finals.front().finMs;
    for (const Morceau &f : m_finals)
        plusTard = std::max(plusTard, f.finMs);
    std::erase_if(m_finals, [&](const Morceau &f) { return f.finMs < plusTard - horizonMs; });
}

VerdictEcho FiltreEcho::filtrer(const QString &texte, qint64 debutMs, qint64 finMs) const
{
    const Decoupage d = decouper(texte);
    const std::vector<Mot> &mots = d.mots;
    if (mots.empty())
        return VerdictEcho::garder();
    if (mots.size() <= 4
        && std::all_of(mots.begin(), mots.end(), [](const Mot &m) { return estReponseCourte(m.norme); }))
        return VerdictEcho::garder(); // "Oui, d'accord." is never an echo
    const qint64 fin = std::max(debutMs, finMs);

    std::vector<const Morceau *> candidats;
    for (const Morceau &m : m_finals)
        candidats.push_back(&m);
    if (m_enCours)
        candidats.push_back(&*m_enCours);
    std::erase_if(candidats, [&](const Morceau *m) {
        return m->finMs < debutMs - fenetreMs || m->debutMs > fin + fenetreMs;
    });
    if (candidats.empty())
        return VerdictEcho::garder();
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const Morceau *a, const Morceau *b) { return a->debutMs < b->debutMs; });

    std::vector<Mot> motsLoin;
    std::vector<double> tempsLoin;
    for (const Morceau *m : candidats) {
        motsLoin.insert(motsLoin.end(), m->mots.begin(), m->mots.end());
        const std::vector<double> t = tempsMots(static_cast<qsizetype>(m->mots.size()), m->debutMs, m->finMs);
        tempsLoin.insert(tempsLoin.end(), t.begin(), t.end());
    }
    if (motsLoin.empty())
        return VerdictEcho::garder();
    const std::vector<double> tempsProches = tempsMots(static_cast<qsizetype>(mots.size()), debutMs, fin);

    std::vector<qsizetype> P;
    for (size_t i = 0; i < mots.size(); ++i)
        if (mots[i].plein)
            P.push_back(static_cast<qsizetype>(i));

    // The whole segment repeats what the far side said.
    if (P.size() <= 2) {
        if (mots.size() >= 2) {
            if (const auto k = chercherSuite(mots, motsLoin)) {
                std::vector<Paire> paires;
                for (size_t i = 0; i < mots.size(); ++i)
                    paires.emplace_back(static_cast<qsizetype>(i), *k + static_cast<qsizetype>(i));
                if (tempsCoherents(paires, tempsProches, tempsLoin, 300))
                    return VerdictEcho::retirer();
            }
        }
    } else {
        std::vector<qsizetype> Q;
        std::vector<const Mot *> pleinsLoin;
        for (size_t j = 0; j < motsLoin.size(); ++j) {
            if (motsLoin[j].plein) {
                Q.push_back(static_cast<qsizetype>(j));
                pleinsLoin.push_back(&motsLoin[j]);
            }
        }
        std::vector<const Mot *> pleinsProches;
        for (qsizetype i : P)
            pleinsProches.push_back(&mots[i]);
        std::vector<Paire> paires = alignerMots(pleinsProches, pleinsLoin);
        for (Paire &p : paires)
            p = {P[p.first], Q[p.second]};
        if (static_cast<double>(paires.size()) >= 0.6 * static_cast<double>(P.size())
            && tempsCoherents(paires, tempsProches, tempsLoin, 700))
            return VerdictEcho::retirer();
    }

    // Part of the segment repeats a far-side sentence.
    std::vector<std::vector<Paire>> retenus;
    for (const auto &run : blocs(aligner(mots, motsLoin))) {
        if (run.size() < 4)
            continue;
        const double etendue = static_cast<double>(run.back().first - run.front().first + 1);
        if (static_cast<double>(run.size()) < 0.75 * etendue)
            continue;
        const auto pleins = std::count_if(run.begin(), run.end(), [&](const Paire &p) { return mots[p.first].plein; });
        if (pleins < 2 || !tempsCoherents(run, tempsProches, tempsLoin, 700))
            continue;
        retenus.push_back(run);
    }
    if (retenus.empty())
        return VerdictEcho::garder();

    std::vector<bool> retire(static_cast<size_t>(d.bruts.size()), false);
    for (const auto &run : retenus)
        for (qint64 k = mots[run.front().first].origine; k <= mots[run.back().first].origine; ++k)
            retire[static_cast<size_t>(k)] = true;
    QStringList restants;
    for (qsizetype k = 0; k < d.bruts.size(); ++k)
        if (!retire[static_cast<size_t>(k)])
            restants.append(d.bruts.at(k));
    const QString texteReste = recomposer(restants);
    const Decoupage reste = decouper(texteReste);
    if (std::count_if(reste.mots.begin(), reste.mots.end(), [](const Mot &m) { return m.plein; }) <= 1)
        return VerdictEcho::retirer();

    qsizetype premier = -1, dernier = -1;
    for (size_t i = 0; i < mots.size(); ++i) {
        if (!retire[static_cast<size_t>(mots[i].origine)]) {
            if (premier < 0)
                premier = static_cast<qsizetype>(i);
            dernier = static_cast<qsizetype>(i);
        }
    }
    if (premier < 0)
        return VerdictEcho::retirer();
    const double pas = static_cast<double>(fin - debutMs) / static_cast<double>(mots.size());
    return VerdictEcho::remplacer(texteReste, debutMs + arrondi(static_cast<double>(premier) * pas),
                                  debutMs + arrondi(static_cast<double>(dernier + 1) * pas));
}
