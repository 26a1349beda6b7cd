#pragma once

#include "common/CAoSestParam.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace platform {
class StringTables;
}

class CBoCasovyStav;
// The user's values as the login reads them from the UZIVATEL row.
struct CBoUzivatelHodnoty
{
    qint32 uuzivatel_id = 0;
    QString uzivjmeno;
    quint8 uzivfunkce = 0; // rights byte
    qint32 uzivfunkce_omez = 0;
    qint32 uzivfunkce_edit = 0;
    qint32 uzivfuncfg_omez = 0;
    qint32 uzivfuncfg_edit = 0;
    qint32 uziv_param_info = 0;
    qint32 sestavy_id = 0;
    quint8 jazyk = 0;
    QString uplne_jmeno;
    QString prijmeni;
    QString pjmeno;
    QString telefon;
    QString tel_linka;
    QString uzivemail;
    QString uzivcertp;
    qint32 uzivsidlo = 0;
    QString poznamka;
};

// The user of the program run: the id that keys every per-user row, the rights byte, the
// language of the texts, the stored report selections and the note lines in which per-report
// settings are kept.
class CBoUzivatel
{
public:
    // The rights byte of work without a login.
    static constexpr quint8 kBezPrihlaseni = 0xFF;

    // Everything empty; both refresh flags set. The user of a period state reads his report
    // selections and stores his note through it; one of none keeps them in memory only.
    explicit CBoUzivatel(const CBoCasovyStav& stav);
    CBoUzivatel();
    CBoUzivatel(const CBoUzivatel&) = delete;
    CBoUzivatel& operator=(const CBoUzivatel&) = delete;
    virtual ~CBoUzivatel();

    // The login: every value, then the report selections are marked for reading and, when the
    // indicator flag is set, it is cleared.
    void SetUzivatel(const CBoUzivatelHodnoty& hodnoty);
    // A firm set for the user: the id kept, texts and numbers emptied, the selections marked
    // for reading; the maps and the language tables stay.
    void ResetProLogin(qint32 uzivatel);

    // Reads both report-selection maps again when they are marked (or `vynutit` is -1).
    void LoadNastaveni(int vynutit);
    // Reads the selections of one report list code again into both maps.
    void LoadNastaveniKodu(quint16 kodLst);
    void SetZmeneno(bool zmeneno) { m_zmeneno = zmeneno ? 1 : 0; }
    bool IsZmeneno() const { return m_zmeneno != 0; }
    void SetUkazateleZmeneno(bool zmeneno) { m_ukazateleZmeneno = zmeneno ? 1 : 0; }
    bool IsUkazateleZmeneno() const { return m_ukazateleZmeneno != 0; }
    // The user's indicator set belongs to the document: it hands in how the set is prepared
    // (its sources made and its first month taken) and how its sources are released.
    void SetUkazatele(std::function<void()> pripravit, std::function<void()> uvolnit)
    {
        m_pripravitUkazatele = std::move(pripravit);
        m_uvolnitUkazatele = std::move(uvolnit);
    }
    void InitUkazatele();
    void ClearUkazatele();

    const CAoSestParam* FindNastaveni(quint16 kodLst) const;
    const CAoSestParam* FindNastaveni2(quint16 kodLst) const;
    CAoSestParamMap& GetNastaveni() { return m_nastaveni; }
    CAoSestParamMap& GetNastaveni2() { return m_nastaveni2; }

    // The texts of the user's language: the English or German string tables for language 2
    // or 3, none (the program's own texts) otherwise or when the language's table is missing.
    void LoadJazyk();
    void FreeJazyk() { m_jazykModul = nullptr; }
    const platform::StringTables* GetJazykModul() const { return m_jazykModul; }

    // The user may work on the data of every unit.
    bool IsNeomezeny() const;

    // Note lines: each ends with a line break and starts with the number of what it stores.
    QString GetPrvniRadek() const;
    QString GetRadek(int cislo) const;
    // Replace the first line, or the line of the text's number (appended when there is none),
    // and store the note at once.
    void SetPrvniRadek(const QString& text);
    void SetRadek(const QString& text);

    // The id whose report data and selections this user works with.
    qint32 GetSestavyId() const { return m_hodnoty.sestavy_id ? m_hodnoty.sestavy_id : GetId(); }

    qint32 GetId() const { return m_hodnoty.uuzivatel_id; }
    const QString& GetJmeno() const { return m_hodnoty.uzivjmeno; }
    quint8 GetPrava() const { return m_hodnoty.uzivfunkce; }
    void SetUzivFunkce(quint8 prava) { m_hodnoty.uzivfunkce = prava; }
    // The function-restriction mask (uzivfunkce_omez).
    void SetUzivFunkceOmez(qint32 omezeni) { m_hodnoty.uzivfunkce_omez = omezeni; }
    quint8 GetJazyk() const { return m_hodnoty.jazyk; }
    const QString& GetPoznamka() const { return m_hodnoty.poznamka; }
    const CBoUzivatelHodnoty& GetHodnoty() const { return m_hodnoty; }
    // The name the user's filings and printed forms carry: the full name, else the first name
    // and surname; empty when none is entered (never the login name).
    QString GetCeleJmeno() const;
    // The first name and surname just stored; the full name becomes both joined by a blank.
    void SetJmeno(const QString& jmeno, const QString& prijmeni);

private:
    void storePoznamka(const QString& poznamka);

    CBoUzivatelHodnoty m_hodnoty;
    CAoSestParamMap m_nastaveni;
    CAoSestParamMap m_nastaveni2; // the selections of kind 8
    qint32 m_zmeneno = 1;
    qint32 m_ukazateleZmeneno = 1;
    std::function<void()> m_pripravitUkazatele;
    std::function<void()> m_uvolnitUkazatele;
    const platform::StringTables* m_jazykModul = nullptr;
    const CBoCasovyStav* m_stav = nullptr;
};

// Appends the word and one blank.
void AppendSlovo(QString& text, const QString& slovo);
// The number a note line starts with (its first word as a decimal integer); 0 when missing.
int GetCisloRadku(const QString& radek);
// The first name and surname joined by one blank (either may be missing), trimmed.
QString SpojitJmeno(const QString& jmeno, const QString& prijmeni);
