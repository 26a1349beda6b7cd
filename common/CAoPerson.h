#pragma once

#include <QString>
#include <QtGlobal>

class CAoDataCache;

// An employee's further personal data (table OSDATA, one row per employee).
class CAoPerson
{
public:
    // Driving-licence groups of `osd_skup_ridic`.
    static constexpr quint8 kSkupA = 1;
    static constexpr quint8 kSkupB = 2;
    static constexpr quint8 kSkupC = 4;
    static constexpr quint8 kSkupD = 8;
    static constexpr quint8 kSkupE = 16;
    static constexpr quint8 kSkupT = 32;
    // Item 0 (not entered) of the education and field-of-education code lists.
    static constexpr quint16 kVzdelaniNezadano = 3584;
    static constexpr quint16 kOborNezadan = 4096;

    CAoPerson() = default;
    CAoPerson(quint16 osd_vzdel_kod, quint16 osd_oborv_kod, const QString& osd_jkov,
              quint8 osd_skup_ridic, const QString& osd_telefon1, quint8 osd_telefon1_typ,
              const QString& osd_telefon2, quint8 osd_telefon2_typ, quint8 osd_vojak,
              bool prech_adr_eldp, qint32 prech_adr, const QString& osdata, const QString& poznamka,
              const QString& pracemail, const QString& praccertp, const QString& predchozi,
              bool ulozeno);
    CAoPerson(const CAoPerson&) = default;
    CAoPerson& operator=(const CAoPerson&) = default;
    virtual ~CAoPerson() = default;

    void Clear();
    bool IsEqual(const CAoPerson& other) const;
    // Sets what the personal-data form edits; note, e-mail, further text and `ulozeno` stay.
    void Set(quint16 osd_vzdel_kod, quint16 osd_oborv_kod, const QString& osd_jkov,
             quint8 osd_skup_ridic, const QString& osd_telefon1, quint8 osd_telefon1_typ,
             const QString& osd_telefon2, quint8 osd_telefon2_typ, quint8 osd_vojak,
             bool prech_adr_eldp, qint32 prech_adr, const QString& osdata,
             const QString& predchozi);
    // Replaces the note, or with `pridat` appends the text directly after it.
    void SetPoznamka(const QString& text, bool pridat);
    quint8 SetSkupRidic(bool a, bool b, bool c, bool d, bool e, bool t);

    int IsSkupA() const { return (osd_skup_ridic & kSkupA) ? 1 : 0; }
    int IsSkupB() const { return (osd_skup_ridic & kSkupB) ? 1 : 0; }
    int IsSkupC() const { return (osd_skup_ridic & kSkupC) ? 1 : 0; }
    int IsSkupD() const { return (osd_skup_ridic & kSkupD) ? 1 : 0; }
    int IsSkupE() const { return (osd_skup_ridic & kSkupE) ? 1 : 0; }
    int IsSkupT() const { return (osd_skup_ridic & kSkupT) ? 1 : 0; }

    // The code-list text of an education code, -1 for the record's own.
    QString FormatVzdelani(const CAoDataCache& cache, int kod = -1) const;
    static QString FormatTypTelefonu(int typ);

    bool ulozeno = false; // the row exists in the database
    quint16 osd_vzdel_kod = kVzdelaniNezadano;
    quint16 osd_oborv_kod = kOborNezadan;
    QString osd_jkov;
    quint8 osd_skup_ridic = 0;
    QString osd_telefon1;
    quint8 osd_telefon1_typ = 0;
    QString osd_telefon2;
    quint8 osd_telefon2_typ = 0;
    quint8 osd_vojak = 0;
    bool prech_adr_eldp = false;
    qint32 prech_adr = 0; // adresa_id of the temporary address, 0 for none
    QString predchozi;
    QString osdata;
    QString poznamka;
    QString pracemail;
    QString praccertp;
};
