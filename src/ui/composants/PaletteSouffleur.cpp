#include "ui/composants/PaletteSouffleur.h"

#include <QtQml/qqmlengine.h>

const PaletteSouffleur &PaletteSouffleur::jour()
{
    static const PaletteSouffleur palette = [] {
        PaletteSouffleur p;
        p.clair = true;
        p.pilule = couleurRvb(0xFFFFFF);
        p.filetPilule = couleurRvb(0xDCE1EA);
        p.sousPilule = QColor(0, 0, 0, 0);
        p.ombrePilule = 0.2;
        p.ombreDialogue = 0.22;
        p.rond = couleurRvb(0xF1F3F7);
        p.rondSurvol = couleurRvb(0xE6E9F0);
        p.rondAlerte = couleurRvb(0xE5EDFF);
        p.glyphe = couleurRvb(0x0A0B0F);
        p.chrono = couleurRvb(0x0A0B0F);
        p.ovale = couleurRvb(0x0044FF);
        p.ovaleSurvol = couleurRvb(0x1F5BFF);
        p.chevron = couleurRvb(0xFFFFFF);
        p.rouge = couleurRvb(0xD93F3F);
        p.rougeSurvol = couleurRvb(0xE25555);
        p.fondRouge = couleurRvb(0xFDEFEF);
        p.fondRougeSurvol = couleurRvb(0xFADFDF);
        p.vert = couleurRvb(0x0E9F6E);
        p.bleu = couleurRvb(0x0044FF);
        p.accent = couleurRvb(0x0036CC);
        p.ambre = couleurRvb(0xD48A10);
        p.ambreTexte = couleurRvb(0x8F5A00);
        p.erreur = couleurRvb(0xB23131);
        p.texte = couleurRvb(0x0A0B0F);
        p.texte2 = couleurRvb(0x454B57);
        p.texte3 = couleurRvb(0x6B7280);
        p.indice = couleurRvb(0x8A90A0);
        p.touche = couleurRvb(0x6B7280);
        p.icone = couleurRvb(0x454B57);
        p.carte = couleurRvb(0xFFFFFF);
        p.filetCarte = couleurRvb(0xE3E7EE);
        p.voile = couleurRvb(0xF7F8FB);
        p.voileBase = 0.93;
        p.filetDialogue = couleurRvb(0xDCE1EA);
        p.integre = couleurRvb(0xFFFFFF);
        p.piste = couleurRvb(0x0A0B0F, 0.07);
        p.trait = couleurRvb(0x0A0B0F, 0.08);
        p.survol = couleurRvb(0x0A0B0F, 0.04);
        p.bouton = couleurRvb(0x0A0B0F, 0.045);
        p.boutonSurvol = couleurRvb(0x0A0B0F, 0.09);
        p.aDireFond = couleurRvb(0xEEF3FF);
        p.ongletActif = couleurRvb(0xEEF3FF);
        p.filetCitation = couleurRvb(0x0A0B0F, 0.14);
        p.filetTouche = couleurRvb(0x0A0B0F, 0.14);
        p.squelette = couleurRvb(0x0A0B0F, 0.07);
        p.numeroFond = couleurRvb(0x0044FF);
        p.numeroTexte = couleurRvb(0xFFFFFF);
        p.materiau = Materiau::Popover;
        return p;
    }();
    return palette;
}

const PaletteSouffleur &PaletteSouffleur::nuit()
{
    static const PaletteSouffleur palette = [] {
        PaletteSouffleur p;
        p.clair = false;
        p.pilule = couleurRvb(0x0D0E12);
        p.filetPilule = couleurRvb(0xFFFFFF, 0.09);
        p.sousPilule = couleurRvb(0x000000, 0.6);
        p.ombrePilule = 0.85;
        p.ombreDialogue = 0.85;
        p.rond = couleurRvb(0x17181D);
        p.rondSurvol = couleurRvb(0x20222A);
        p.rondAlerte = couleurRvb(0x0A1A4A);
        p.glyphe = couleurRvb(0xFFFFFF);
        p.chrono = couleurRvb(0xCFD3DB);
        p.ovale = couleurRvb(0xFFFFFF);
        p.ovaleSurvol = couleurRvb(0xE6E8EC);
        p.chevron = couleurRvb(0x0A0A0A);
        p.rouge = couleurRvb(0xE05252);
        p.rougeSurvol = couleurRvb(0xEA6464);
        p.fondRouge = couleurRvb(0x1C1214);
        p.fondRougeSurvol = couleurRvb(0x2A1619);
        p.vert = couleurRvb(0x10E89A);
        p.bleu = couleurRvb(0x0044FF);
        p.accent = couleurRvb(0x8AB6FC);
        p.ambre = couleurRvb(0xF5B544);
        p.ambreTexte = couleurRvb(0xF5B544);
        p.erreur = couleurRvb(0xFF8A8A);
        p.texte = couleurRvb(0xFFFFFF);
        p.texte2 = couleurRvb(0xD5DBE6);
        p.texte3 = couleurRvb(0xA9B1BF);
        p.indice = couleurRvb(0x8A8F9C);
        p.touche = couleurRvb(0xAAB0BD);
        p.icone = couleurRvb(0xC9CFDB);
        p.carte = couleurRvb(0x0E1017);
        p.filetCarte = couleurRvb(0xFFFFFF, 0.08);
        p.voile = couleurRvb(0x090A0E);
        p.voileBase = 0.86;
        p.filetDialogue = couleurRvb(0xFFFFFF, 0.11);
        p.integre = couleurRvb(0x0C0D11);
        p.piste = couleurRvb(0xFFFFFF, 0.08);
        p.trait = couleurRvb(0xFFFFFF, 0.07);
        p.survol = couleurRvb(0xFFFFFF, 0.06);
        p.bouton = couleurRvb(0xFFFFFF, 0.07);
        p.boutonSurvol = couleurRvb(0xFFFFFF, 0.13);
        p.aDireFond = couleurRvb(0x0044FF, 0.12);
        p.ongletActif = couleurRvb(0x0044FF, 0.18);
        p.filetCitation = couleurRvb(0xFFFFFF, 0.18);
        p.filetTouche = couleurRvb(0xFFFFFF, 0.16);
        p.squelette = couleurRvb(0xFFFFFF, 0.08);
        p.numeroFond = couleurRvb(0xFFFFFF);
        p.numeroTexte = couleurRvb(0x0044FF);
        p.materiau = Materiau::FenetreHUD;
        return p;
    }();
    return palette;
}

bool operator==(const PaletteSouffleur &a, const PaletteSouffleur &b)
{
    return a.clair == b.clair &&
           a.pilule == b.pilule &&
           a.filetPilule == b.filetPilule &&
           a.sousPilule == b.sousPilule &&
           a.ombrePilule == b.ombrePilule &&
           a.ombreDialogue == b.ombreDialogue &&
           a.rond == b.rond &&
           a.rondSurvol == b.rondSurvol &&
           a.rondAlerte == b.rondAlerte &&
           a.glyphe == b.glyphe &&
           a.chrono == b.chrono &&
           a.ovale == b.ovale &&
           a.ovaleSurvol == b.ovaleSurvol &&
           a.chevron == b.chevron &&
           a.rouge == b.rouge &&
           a.rougeSurvol == b.rougeSurvol &&
           a.fondRouge == b.fondRouge &&
           a.fondRougeSurvol == b.fondRougeSurvol &&
           a.vert == b.vert &&
           a.bleu == b.bleu &&
           a.accent == b.accent &&
           a.ambre == b.ambre &&
           a.ambreTexte == b.ambreTexte &&
           a.erreur == b.erreur &&
           a.texte == b.texte &&
           a.texte2 == b.texte2 &&
           a.texte3 == b.texte3 &&
           a.indice == b.indice &&
           a.touche == b.touche &&
           a.icone == b.icone &&
           a.carte == b.carte &&
           a.filetCarte == b.filetCarte &&
           a.voile == b.voile &&
           a.voileBase == b.voileBase &&
           a.filetDialogue == b.filetDialogue &&
           a.integre == b.integre &&
           a.piste == b.piste &&
           a.trait == b.trait &&
           a.survol == b.survol &&
           a.bouton == b.bouton &&
           a.boutonSurvol == b.boutonSurvol &&
           a.aDireFond == b.aDireFond &&
           a.ongletActif == b.ongletActif &&
           a.filetCitation == b.filetCitation &&
           a.filetTouche == b.filetTouche &&
           a.squelette == b.squelette &&
           a.numeroFond == b.numeroFond &&
           a.numeroTexte == b.numeroTexte &&
           a.materiau == b.materiau;
}

PalettesSouffleur *PalettesSouffleur::create(QQmlEngine *, QJSEngine *)
{
    static PalettesSouffleur *instance = new PalettesSouffleur;
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}
