#pragma once

#include "common/CAoROPOParam.h"
#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class CBoCasovyStav;
class CDaoMzdyStroj;
class CDaoProgress;

// The controller of the firm settings page: the pay days and the months they fall in, the
// form of wage-component names, the default payment and remuneration methods with the
// working-time regime, leave entitlement, the average-earnings options and the firm's budget
// classification. The values come from the configuration held by the period state; saving
// writes the configuration row and the firm's budget texts in one transaction and moves a
// firm still being set up to its next stage.
class CBoKFirudajWiz : public CAoKontrolaData
{
public:
    // Result codes (string-table ids of their messages).
    static constexpr int kChybaRozsahDnu = 15483;
    static constexpr int kChybaPredVyplata = 15504;
    static constexpr int kChybaPredZaloha = 15505;
    static constexpr int kChybaVyplataZaloha = 15506;
    static constexpr int kChybaUtvarPredem = 15498;
    static constexpr int kOtazkaDovolena = 5398;

    // Remuneration methods that change the working-time choice.
    static constexpr quint8 kOdmenaBezKalendare = 3;
    static constexpr quint8 kOdmenaBezUvazku = 50;
    // The stored regimes of remuneration without a calendar: part time, anything else.
    static constexpr quint8 kUvazekBezKalendareZkraceny = 41;
    static constexpr quint8 kUvazekBezKalendare = 40;
    static constexpr int kPocetVolebUvazku = 5;

    // The set-up stage that saving this page records for a firm still being set up.
    static constexpr qint32 kEtapaNastaveni = 2;

    CBoKFirudajWiz(void*, qint32 id, const CAoParamDDX& param);

    // The values of the configuration held by the period state and the firm's budget texts.
    void LoadFromStav(const CBoCasovyStav& stav);

    // The advance month follows the pay month; an advance after the pay day is moved into
    // the processed month (pay in the following month) or down to the pay day (pay in the
    // processed month).
    void AfterLoad() override;
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    // In a guided set-up the new firm is dropped from the period state.
    int ClearResults() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Clearing the preliminary pay day while a unit settles on that date is refused and the
    // day keeps its value.
    int OnPredVyplata(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnOdmenovani(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // Sets the page's leave entitlements (saved or not) on the relations of every employee
    // after question 5398; the engine and the progress window come from the window.
    void NastavitDovolenou(CDaoMzdyStroj& stroj, CDaoProgress& progress);

    // The stored regime (pracuvazek) and remuneration of a working-time choice.
    static void UvazekZVolby(qint32 volba, quint8& odmena, quint8& uvazek);
    // The choice of a stored regime; -1 when no button stands for it.
    static qint32 VolbaZUvazku(quint8 uvazek);

    // A guided set-up step: ClearResults drops the new firm.
    bool m_krokovyRezim = false;

    quint8 m_denVyplaty = 0;
    quint8 m_vpocMesV = 0;
    quint8 m_denVyplPred = 0;
    quint8 m_vpocMesVPred = 0;
    quint8 m_denZaloh = 0;
    // Shown only: 1 when the advance is paid in the processed month.
    quint8 m_mesicZalohy = 0;
    qint32 m_informace = 0;
    quint8 m_jazyk = 1;
    quint8 m_slozkaMkod = 0;
    qint32 m_nekratitPvq = 0;
    qint32 m_skutecnePpv = 0;
    qint32 m_neprepocPpv = 0;
    quint8 m_rozobdobPpv = 0;
    qint32 m_kontrolaDob = 0;
    quint8 m_zpusVyplaty = 0;
    quint8 m_zpusOdmen = 0;
    // The radio button of the regime: 0 full time .. 4 rota time, -1 none.
    qint32 m_volbaUvazku = 0;
    quint8 m_dovJenOdpr = 0;
    // Leave entitlements in half days.
    qint16 m_narokDovol = 0;
    qint16 m_zakladDovol = 0;
    qint32 m_meziUzaverkami = 0;
    qint32 m_rozhodneObdobiPovoleno = 0;
    CAoROPOParam m_rozpocet;
};
