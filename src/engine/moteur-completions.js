// Completions between parts of the rules script "moteur.js". A function of
// one part (the analysis payload, the finalised analysis, the live payload...)
// hands what it built to the completions registered under its name, so that
// follow-ups, the address register and cold-calling sessions add their own
// share without the two parts knowing each other's insides.

var CompletionsMoteur = (function () {
    "use strict";
    var points = {};
    return {
        // `f(valeur, infos)` changes `valeur` in place.
        ajouter: function (point, f) {
            (points[point] = points[point] || []).push(f);
        },
        appliquer: function (point, valeur, infos) {
            (points[point] || []).forEach(function (f) { f(valeur, infos || {}); });
            return valeur;
        }
    };
})();
