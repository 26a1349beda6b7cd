#pragma once

#include "forms/CBoKZuctrokWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"
#include "forms/CZuctRokTisk.h"

#include <QtGlobal>
#include <array>
#include <memory>

class CAoProhlaseniPolozka;
class CAoRodinaS;
class CBoMzdaS;
class CUiCalendarList;
class QScrollBar;
class QWidget;

// "Prohlášení pro zúčtování daně": the open employee's request for the annual tax settlement
// of one year with the incomes by payer, the reliefs, the deductions and the computed result,
// from which the settlement item of the month (3013) is made, deleted and printed. Every
// refresh writes the clerk's inputs into the employee's yearly record and computes again.
class CUiKZuctrokFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kCmd = 44144;
    static constexpr int kIdd2006 = 13001;
    static constexpr int kIdd2005 = 13003;
    static constexpr int kIddDo2004 = 13002;

    // Commands of the view: print with preview, print, preview.
    static constexpr int kCmdTiskSUkazkou = 44519;
    static constexpr int kCmdTisk = 57607;
    static constexpr int kCmdUkazka = 57609;

    static constexpr int kIdRok = 3021;
    static constexpr int kIdRezident = CBoKZuctrokWiz::kIdRezident;
    static constexpr int kIdDic = 3036;
    static constexpr int kIdAdresaDlg = 3035;
    static constexpr int kIdZrusAdresu = 3034;
    static constexpr int kIdAdresa = 3033;
    static constexpr int kIdZuctovat = 3156;
    static constexpr int kIdProvest = 3247;
    static constexpr int kIdSmazat = 3037;
    static constexpr int kIdPosuvnikPlatcu = 3157;
    static constexpr int kIdPosuvnikDeti = 3115;
    static constexpr int kIdPosuvnikManzelu = 3139;
    static constexpr int kIdPosuvnikStudii = 3172;
    static constexpr int kIdDuchodVolba = 3117;
    static constexpr int kIdBezSlevy = 3118;
    static constexpr int kIdDuchod = 3116;
    static constexpr int kIdPoDuchodu = 3119;
    static constexpr int kIdPoplatnik = 3150;
    static constexpr int kIdDar = 3113;
    static constexpr int kIdOdpocetDaru = 3114;
    static constexpr int kIdZkousky = 3202;
    static constexpr int kIdOsobaOzp = CBoKZuctrokWiz::kIdOsobaOzp;
    static constexpr int kIdHypoteka = 3173;
    static constexpr int kIdNovaHypoteka = 3187;
    static constexpr int kIdZakladDane = 3171;
    static constexpr int kIdDan = 3188;
    static constexpr int kIdBonus = 3191;
    static constexpr int kIdZalohy = 3192;
    static constexpr int kIdRozdil = 3161;
    static constexpr int kIdZnamenko = 3182;
    // Payer rows 0 to 3: button, name, months, partial base.
    static constexpr std::array<std::array<int, 4>, 4> kIdPlatci{{{3158, 3155, 3159, 3160},
                                                                  {3141, 3152, 3142, 3143},
                                                                  {3144, 3153, 3145, 3146},
                                                                  {3147, 3154, 3148, 3149}}};
    // Relief rows by slot: button, name (0 none), months, correction mark (0 none).
    static constexpr std::array<std::array<int, 4>, CBoKZuctrokWiz::kSlotu> kIdUlevy{
        {{3101, 3103, 3104, 3102},
         {3105, 3107, 3108, 3106},
         {3109, 3111, 3112, 3110},
         {3132, 3133, 3134, 0},
         {3135, 3136, 3137, 0},
         {3120, 0, 3123, 3122},
         {3124, 0, 3127, 3126},
         {3128, 0, 3131, 3130},
         {3162, 3164, 3165, 3163},
         {3166, 3168, 3169, 3167},
         {3173, 3175, 0, 0}}};

    // The settlement year of the view.
    CUiKZuctrokFrm(quint16 rok, const CBoFormKontext& kontext, QWidget* parent = nullptr);
    ~CUiKZuctrokFrm() override;

    static int GetDialogId(quint16 rok);
    quint16 GetRok() const { return m_nRok; }
    CBoKZuctrokWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiCalendarList* GetMesice(int id) const;
    CZuctRokTisk* GetTisk() const { return m_tisk.get(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    void OnInitialUpdate() override;
    bool OnCommand(int prikaz) override;
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;

    // "Provést zúčtování...": the settlement sheet of the month's item, new or existing.
    void OnZuctovani();
    // The delete button: the sheet in delete mode; "Smazat" removes the item.
    void OnSmazZuctovani();
    void OnAdresa();
    void OnZrusAdresu();
    // A payer row's button (row 0 the employer's own income, rows 1 to 3 the other payers
    // shown): the own income opens read-only, another payer's (or a new payer's) dialog is
    // read-only in a read-only form, where an empty row opens nothing.
    void OnRadekPlatce(int radek);
    // A relief row's button (row kind, slot, the second mortgage button).
    void EditReliefRow(quint16 kod, int slot, bool nova);
    // A disability row's months (kind 3, 4 or 5).
    void EditInvalidita(quint16 kod);
    // The family record kinds that fit a row kind.
    static bool FitsRowKind(quint16 kod, quint8 pomer);
    // Scroll-bar codes of the scrolled lists.
    enum ScrollKod
    {
        kLineUp,
        kLineDown,
        kPageUp,
        kPageDown,
        kThumbPosition,
        kThumbTrack
    };
    // Moves a list's first visible entry for a scroll-bar message (the thumb codes take
    // `pozice`); true when the bar's position `poziceBaru` now differs from it.
    static bool ScrollRows(int kod, int pozice, int poziceBaru, qint32& prvni, qint32 pocet,
                           int stranka);
    // The print commands; print with preview only while a settlement item exists.
    void OnPrintWithPreview();
    void OnFilePrint();
    void OnFilePrintPreview();

private:
    // Whether the sheet of the month's settlement item opens read-only.
    bool IsZuctovaniJenCist(const CBoMzdaS& zuctovani);
    // The view's access narrowed to the months in which the year's settlement is made.
    int GetPristup() const override;
    void Posunout(QScrollBar* posuvnik, CBoKZuctrokWiz::Seznam seznam, int stranka);
    // A child, spouse or studies row: the subject's dialog in its settlement form with the
    // months from the taxable incomes and the correction; its result goes through the
    // controller's settlement decision, and its delete button removes the subject.
    void EditRodina(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina, quint16 kod);
    // The months of a disability row; its result goes through the settlement decision.
    void EditMesice(const CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo);
    void EditHypoteka(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina);
    // Tells the clerk that the sheet has no settlement item to print.
    void ZpravaBezZuctovani();
    void SetTitleFont();

    quint16 m_nRok;
    CBoKontrolaMapa<CBoKZuctrokWiz> m_mapa;
    std::unique_ptr<CZuctRokTisk> m_tisk;
    std::array<QScrollBar*, CBoKZuctrokWiz::kSeznamu> m_posuvniky{};
};
