#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>

class CBoCasovyStav;
class CBoLoginZpravy;
class CDaoZulpasDataPrihlaseni;

// The controller of the user form: a user of the open firm with its short name, full name,
// telephone, language, rights byte and, optionally, a new password. Stored through the
// administration, so only a user with the administrator's right can change users.
class CBoKUzivatelWiz : public CAoKontrolaData
{
public:
    // The rights bits the form offers, each with its name.
    struct Pravo
    {
        quint8 bit;
        int textId; // 0: the text below
        const char16_t* text;
    };
    static const Pravo kPrava[7];
    static constexpr int kMaxJmeno = 20;

    CBoKUzivatelWiz(void*, qint32 id, const CAoParamDDX& param);

    // The services; before anything else.
    void Init(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav, CBoLoginZpravy* zpravy);
    // A new user with the rights byte of its role.
    void SetNovy(quint8 prava);
    // An existing user of the open firm; false when it is not there.
    bool LoadUzivatel(qint32 uzivatel);

    qint32 GetUzivatel() const { return m_uzivatel; }
    quint8 GetPrava() const;
    void SetPrava(quint8 prava);
    // The function shown for a rights byte (the user list's rule).
    static QString FunkceText(quint8 prava);
    // Whose employees the rights let the user work on, as the employee lists, slips and
    // reports keep him: every unit, or only the units that name him in his role's column of
    // the unit form (the unit bit reverses which roles are kept so).
    static QString UtvaryText(quint8 prava);
    // The name of the unit bit's box for the roles of the rights byte: "Všechny útvary" for a
    // clerk of own units, whom it frees, "Jen vlastní útvary" for the other roles, which it
    // keeps to the units that name them.
    static QString UtvaryVolbaText(quint8 prava);
    // Whether the unit bit changes whom the rights reach: not for the head, nor without a role.
    static bool IsUtvaryVolba(quint8 prava);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    QString m_jmeno;
    QString m_uplneJmeno;
    QString m_telefon;
    quint8 m_jazyk = 1;
    quint8 m_bity[7] = {};
    QString m_heslo;
    QString m_overeni;

private:
    int chyba(const QString& text);

    CDaoZulpasDataPrihlaseni* m_pData = nullptr;
    const CBoCasovyStav* m_pStav = nullptr;
    CBoLoginZpravy* m_pZpravy = nullptr;
    qint32 m_uzivatel = 0;
    quint8 m_ostatni = 0; // bits of the stored byte the form does not show
};
