#pragma once

#include "common/CAoCisloOrient.h"
#include "common/CAoVeta.h"
#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <QtGlobal>

class CAoAdresa;
class CAoBankSpojeni;
class CAoKontrolaData;
class CBoMzdyStroj;
class CItemSink;

// The address-and-bank block of a form: one postal address and one bank connection as
// editable values, each with a switch that says whether it takes part in checking and saving.
// This object serves forms that work on stored rows (organisations, payees); it keeps no
// employee's lists of the payroll engine.
class CAoKSrazkaAData
{
public:
    // The user code list of states, and its item 0: no state entered.
    static constexpr quint8 kDruhStatu = 2;
    static constexpr quint16 kStatNezadan = kDruhStatu * 256;

    CAoKSrazkaAData() { CAoKSrazkaAData::Reset(); }
    CAoKSrazkaAData(const CAoKSrazkaAData&) = default;
    CAoKSrazkaAData& operator=(const CAoKSrazkaAData&) = default;
    virtual ~CAoKSrazkaAData() = default;

    // Both blocks on and empty, no owner.
    virtual void Reset();
    void ResetAdresa();
    void ResetBankSpojeni();
    void SetAdresaIds(bool adresa, bool banka);
    int Clear()
    {
        Reset();
        return 0;
    }

    // The organisation's stored address and first bank connection; empty blocks when it has
    // none (or for id 0). The organisation, like the lists below, is the context firm's.
    void LoadOrganizace(qint32 org, const CBoFormKontext& kontext);
    // One half of the block for the organisation, switched on. With a part id the address
    // takes only that id, the bank connection that row's texts; without one the organisation's
    // stored address or first bank connection, an empty half when it has none.
    void LoadOrganizaceCast(qint32 org, qint32 cast, bool adresa, const CBoFormKontext& kontext);
    // One of the employee's addresses or bank connections as the payroll engine holds it;
    // the other half of the block is left as it is.
    void SetAdresa(const CAoAdresa& adresa, bool trvala);
    void SetBankSpojeni(const CAoBankSpojeni& spojeni);
    // The address from an exchange record, counted from `prvni`: municipality, part, house
    // number (0 becomes 1), its kind, street, postcode, post office, orientation number and,
    // when asked, the state by its text code in the user code list of states (a code that no
    // state has gives none). A field not given keeps its value. The bank block is switched off.
    void ImportAdresa(const CAoVeta& veta, int prvni, bool trvala, bool sStatem,
                      const CBoFormKontext& kontext);
    // The bank connection from an exchange record: account, bank code, constant, variable and
    // specific symbol. The address block is switched off.
    void ImportBankSpojeni(const CAoVeta& veta, int prvni);

    // The stored values as rows of the data layer.
    CAoAdresa GetAdresa() const;
    CAoBankSpojeni GetBankSpojeni() const;

    // The state list of the firm.
    void FillComboStat(CItemSink& combo, const CBoFormKontext& kontext) const;
    // The banks of the firm, those with the typed bank code first; unless forced, a list that
    // holds items (`plny`) is kept.
    void FillComboBanka(CItemSink& combo, bool vynutit, bool plny, const CBoFormKontext& kontext);
    // A bank whose code is not the typed bank code is no longer the chosen bank.
    void CheckBanka(const CBoFormKontext& kontext);
    // The chosen bank's code and texts.
    void LoadBanka(const CBoFormKontext& kontext);
    // The chosen bank's address on one line; empty for none.
    void LoadBankaAdresa(qint32 banka, const CBoFormKontext& kontext);

    QString FormatUlice() const;
    QString FormatObec() const;
    // With the state, its short name in the firm's list of states.
    QString FormatAdresa(bool sStatem, const CBoFormKontext& kontext) const;
    QString FormatUcetVS() const;
    QString FormatUcet() const;
    QString FormatSymboly() const;

    // Bank connection, then address, as far as switched on: 0 or the first error code. The
    // warnings are collected as the controller's results, which the form asks one by one. The
    // bank check runs in the engine of the controller's context.
    int Validate(CAoKontrolaData& kontroler);
    // The address check alone.
    int CheckAdresa(CAoKontrolaData& kontroler, int dosud);
    // The bank connection of the block (not the address, which its host stores): updated
    // when it has a row, else inserted, for the firm of the controller's context. 0.
    int Save(CAoKontrolaData& kontroler);

    // The address block into the open employee's addresses in the payroll engine: the
    // address with the block's id is changed, else a new address is added and its id (negative
    // until the employee is stored) kept. The engine's result code; the engine does not check
    // again, its check ran when the block was validated.
    int SaveAdresaStroj(CBoMzdyStroj& stroj);

    // The house-number kind follows the evidence flag that the form edits.
    void OdvoditTypCislaDomu() { cisdom_typ = m_bEvidencni ? 2 : 1; }

    qint32 m_vlastnik = 0;
    qint32 m_bAdresa = 1;
    qint32 m_bBanka = 1;
    qint32 adresa_id = 0;
    quint16 stat_kod = kStatNezadan;
    QString obec;
    QString cast_obce;
    qint32 m_bEvidencni = 0;
    quint16 cisdom_hod = 0;
    QString ulice;
    QString psc;
    QString nazev_posty;
    qint32 trv_adr_prac = 0;
    CAoCisloOrient cisor;
    quint8 cisdom_typ = 1;
    qint32 bspoj_id = 0;
    QString ucet;
    QString ustav;
    QString varsymb;
    QString konsymb;
    QString specsymb;
    qint32 m_bBankyStare = 1;
    qint32 m_nPocetBank = 0;
    qint32 banka_id = 0;
    QString m_zkratkaBanky;
    QString m_nazevBanky;
    QString m_mistoBanky;
    QString m_adresaBanky;
};
