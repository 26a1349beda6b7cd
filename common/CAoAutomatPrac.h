#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <array>
#include <optional>

class CAoParamDDX;

// The firm's texts of a mail-merge record, as the period state knows them.
struct CAoAutomatFirma
{
    COleDateTime denVzniku; // first day of the period in use
    QString nazev;
    QString rejstrik; // commercial-register entry
    QString ic;
    QString dic;
    QString adresa; // one line
    qint32 denVyuctovani1 = 0;
    qint32 denVyuctovani2 = 0;
};

// The open employee's texts, as the payroll engine knows them.
struct CAoAutomatPracovnik
{
    QString celeJmeno; // full name with titles
    QString prijmeni;
    QString jmeno;
    QString titulPred;
    QString titulZa;
    QString rodneCislo; // as stored, without "/"
    QString osobniCislo;
    COleDateTime narozen;
    QString adresaTrvala;    // one line, empty when there is none
    QString adresaPrechodna; // one line, empty when there is none
};

// The relation record's texts.
struct CAoAutomatPomer
{
    COleDateTime zacatek;
    COleDateTime konec;
    QString kzamKod;
    QString kzamText;
    COleDateTime denNastupu;
    QString druhPrace;
};

// Where the employee works: the unit of the month, else the workplace organisation of the firm
// configuration, else the firm; of an organisation its name, else its address.
struct CAoAutomatMistoPrace
{
    QString utvar;
    QString pracovisteNazev;
    QString pracovisteAdresa;
    QString firmaNazev;
    QString firmaAdresa;
};

// The relation month's figures. Amounts are whole crowns.
struct CAoAutomatPomerMesic
{
    struct Tarif
    {
        QString platovaTrida;
        QString stupenText;
        qint32 stupen = 0;
    };
    struct Castky
    {
        qint32 tarif = 0;
        qint32 osobni = 0;
        qint32 vedeni = 0;
        qint32 zvlastni = 0;
        qint32 specialni = 0;
    };

    qint32 denniDobaPomeru = 0;  // the relation's own daily working time in minutes, 0 none
    qint32 denniDobaVychozi = 0; // the parameter tables' default, 0 none
    double koeficientUvazku = 1.0;
    qint32 tydenniDobaRozvrhu = 0; // the relation's weekly minutes from its shift schedule
    std::optional<Tarif> tarif;    // none when the relation's tariff is not found
    Castky castky;
    Castky castkyUvazek; // adjusted to the work load
};

// One employee's data for word-processor mail merge: 43 texts about the firm, the employee and
// one employment relation, each formatted for printing. The templates receive them as custom
// document properties named like the texts, the merge database as columns named in lower case.
class CAoAutomatPrac
{
public:
    enum Polozka : int
    {
        ZulfirDenVzniku,
        ZulfirNazev,
        ZulfirRejstrik,
        ZulfirIc,
        ZulfirDic,
        ZulfirAdresa,
        ZulfirDenVyuct1,
        ZulfirDenVyuct2,
        ZulpracUJmeno,
        ZulpracPrijmeni,
        ZulpracJmeno,
        ZulpracTitulP,
        ZulpracTitulZ,
        ZulpracRodneC,
        ZulpracRodneCF,
        ZulpracOsCislo,
        ZulpracNarozenD,
        ZulpracAdresaT,
        ZulpracAdresaP,
        ZulppomZacDatum,
        ZulppomKonDatum,
        ZulppomKzamKod,
        ZulppomKzamText,
        ZulppomDenNastup,
        ZulppomDruhPrace,
        ZulppomMistoPrac,
        ZulppomTydenDoba,
        ZulppomUvazKoeficient,
        ZulppomUvazTydenHodin,
        ZulppomPlatovaTrida,
        ZulppomPlatovyStupen,
        ZulppomKcTarifPlat,
        ZulppomKcOsobni,
        ZulppomKcVedeni,
        ZulppomKcZvlastni,
        ZulppomKcSpecial,
        ZulppomKcSoucet,
        ZulppomKcUvTarifPlat,
        ZulppomKcUvOsobni,
        ZulppomKcUvVedeni,
        ZulppomKcUvZvlastni,
        ZulppomKcUvSpecial,
        ZulppomKcUvSoucet,
        PocetPolozek
    };

    CAoAutomatPrac();
    CAoAutomatPrac(const CAoAutomatPrac&) = default;
    CAoAutomatPrac& operator=(const CAoAutomatPrac&) = default;
    virtual ~CAoAutomatPrac();

    void Clear();

    const QString& GetText(Polozka polozka) const { return m_texty[polozka]; }
    void SetText(Polozka polozka, const QString& text) { m_texty[polozka] = text; }

    // The custom document property ("ZULFIR_NAZEV") and the merge database column
    // ("zulfir_nazev") of a text.
    static QString GetNazev(Polozka polozka);
    static QString GetSloupec(Polozka polozka);
    // The text a template property of that name receives: empty for any other name.
    QString GetTextProNazev(const QString& nazev) const;

    // Texts 0 to 7.
    void FillFirma(const CAoAutomatFirma& firma);
    // Texts 8 to 18.
    void FillPracovnik(const CAoAutomatPracovnik& pracovnik);
    // Texts 19 to 24 from a stored relation.
    void FillPomer(const CAoAutomatPomer& pomer);
    // A relation that the form edits and has not stored: texts 19 to 22 (the dates empty when
    // not given), texts 23 to 42 empty.
    void FillPomerFormular(const COleDateTime& zacatek, const COleDateTime& konec,
                           const QString& kzamKod, const QString& kzamText);
    // Text 25.
    void FillMistoPrace(const CAoAutomatMistoPrace& misto);
    // Texts 26 to 42; `param` gives the hours-and-minutes form of times that are neither whole
    // hours nor whole hundredths of an hour.
    void FillPomerMesic(const CAoAutomatPomerMesic& mesic, const CAoParamDDX& param);

    // Minutes as hours: "40", "37,50", or the time span's hours-and-minutes text.
    static QString FormatHodiny(qint32 minuty, const CAoParamDDX& param);
    // The work-load coefficient with at most four significant digits: "0,5", "1", "10".
    static QString FormatKoeficient(double koeficient);

private:
    void fillCastky(const CAoAutomatPomerMesic::Castky& castky, Polozka prvni);

    std::array<QString, PocetPolozek> m_texty;
};
