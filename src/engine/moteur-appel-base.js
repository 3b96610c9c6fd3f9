// Shared helpers of the call parts of the rules script ("moteur-appel*.js"):
// tolerant reading of the values the program sends, French folding of texts
// for the detectors, UTC days, and the registry through which each part adds
// its functions to `Moteur` (see the end of "moteur.js").

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

var outilsAppel = (function () {
    "use strict";

    var JOUR_MS = 86400000;

    // A JSON text read as a value; an argument already decoded passes as it is.
    function lireJSON(texte, defaut) {
        if (texte === null || texte === undefined) return defaut === undefined ? null : defaut;
        if (typeof texte !== "string") return texte;
        try {
            return JSON.parse(texte);
        } catch (e) {
            throw new Error("Données illisibles : " + e.message);
        }
    }

    function estObjet(v) {
        return v !== null && typeof v === "object" && !Array.isArray(v);
    }

    function objet(v) {
        return estObjet(v) ? v : {};
    }

    function liste(v) {
        return Array.isArray(v) ? v : [];
    }

    // A text of any value: texts as they are, numbers written, else "".
    function texte(v) {
        if (typeof v === "string") return v;
        if (typeof v === "number" && isFinite(v)) return String(v);
        if (typeof v === "boolean") return v ? "oui" : "non";
        return "";
    }

    function nettoyer(v) {
        return texte(v).replace(/\s+/g, " ").trim();
    }

    // A number from a number or a text with a comma or a point; else the default.
    function nombre(v, defaut) {
        if (typeof v === "number" && isFinite(v)) return v;
        if (typeof v === "string") {
            var t = v.replace(/\s/g, "").replace(",", ".");
            if (/^-?\d+(\.\d+)?$/.test(t)) return parseFloat(t);
        }
        return defaut === undefined ? 0 : defaut;
    }

    function borner(x, min, max) {
        return Math.max(min, Math.min(max, x));
    }

    // Lower case without accents nor ligatures, apostrophes unified: what the
    // detectors compare.
    function plier(t) {
        return texte(t).toLowerCase()
            .replace(/[àâä]/g, "a").replace(/[éèêë]/g, "e").replace(/[îï]/g, "i")
            .replace(/[ôö]/g, "o").replace(/[ùûü]/g, "u").replace(/ç/g, "c").replace(/ÿ/g, "y")
            .replace(/œ/g, "oe").replace(/æ/g, "ae")
            .replace(/[’‘`´]/g, "'").replace(/[\u00a0\u202f]/g, " ");
    }

    // The sentences of a text, each with its end mark.
    function phrases(t) {
        var morceaux = texte(t).match(/[^.!?…]+[.!?…]*/g) || [];
        return morceaux.map(function (p) { return p.trim(); }).filter(function (p) { return p.length > 0; });
    }

    // "yyyy-MM-dd" of an instant in UTC.
    function jourUTC(date) {
        return date.toISOString().slice(0, 10);
    }

    function minuitUTC(date) {
        return Date.UTC(date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate());
    }

    // A date from an ISO-8601 text or a "yyyy-MM-dd" day (UTC midnight); null when unreadable.
    function lireDate(t) {
        if (typeof t !== "string" || t.length === 0) return null;
        var ms = /^\d{4}-\d{2}-\d{2}$/.test(t) ? Date.parse(t + "T00:00:00Z") : Date.parse(t);
        return isNaN(ms) ? null : new Date(ms);
    }

    // "[mm:ss]" of a time in milliseconds.
    function horodatage(ms) {
        var s = Math.max(0, Math.floor(nombre(ms) / 1000));
        var m = Math.floor(s / 60);
        s = s % 60;
        return "[" + (m < 10 ? "0" : "") + m + ":" + (s < 10 ? "0" : "") + s + "]";
    }

    // The contact, call, interactions... of the state last pushed.
    function trouver(collection, id) {
        var l = liste(collection);
        for (var i = 0; i < l.length; i += 1) {
            if (l[i] && l[i].id === id) return l[i];
        }
        return null;
    }

    function nomContact(c) {
        if (!estObjet(c)) return "";
        var nom = (texte(c.prenom) + " " + texte(c.nom)).trim();
        return nom || texte(c.societe) || texte(c.email);
    }

    return {
        JOUR_MS: JOUR_MS,
        lireJSON: lireJSON,
        estObjet: estObjet,
        objet: objet,
        liste: liste,
        texte: texte,
        nettoyer: nettoyer,
        nombre: nombre,
        borner: borner,
        plier: plier,
        phrases: phrases,
        jourUTC: jourUTC,
        minuitUTC: minuitUTC,
        lireDate: lireDate,
        horodatage: horodatage,
        trouver: trouver,
        nomContact: nomContact
    };
})();
