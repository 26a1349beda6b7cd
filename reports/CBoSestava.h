#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestDefinice.h"

#include <QPoint>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <cstddef>
#include <optional>

namespace platform {
class StringTables;
}

class CAoOrganAdresa;
class CAoSestStrana;
class CBoCasovyStav;
class CBoMesicKontext;
class CBoSlozkyStav;
class CDBSestavy;
class CDaoProgress;

// The base of every printed report: builds its pages, knows which pages of the print job are
// its own and draws the header and footer all reports share.
class CBoSestava
{
public:
    CBoSestava(int kind, const CAoSestParam& params);
    // With the report data service of the run: also the firm line of the header, the employer
    // (the organisation of the user's seat, else the run's) and the logged-in user's contact
    // (full name, falling back to the login name; surname, falling back to the full name;
    // first name, telephone, extension and e-mail).
    CBoSestava(int kind, CDBSestavy* context, const CAoSestParam& params);
    virtual ~CBoSestava() = default;
    CBoSestava(const CBoSestava&) = delete;
    CBoSestava& operator=(const CBoSestava&) = delete;
    // The month the report is printed for, handed by whoever makes it (the report view: the
    // month its runs start from). The report keeps that month's current period, which tells
    // a pay-out report of an earlier month; without one the report data service's period
    // state tells.
    void SetMesic(const CBoMesicKontext& mesic);

    virtual bool IsPortrait(const CAoTiskInfo* info) const;
    virtual QString GetPageTitle(const CAoTiskInfo* info) const;
    // Builds the pages and numbers them from `firstPage` on; the number of pages.
    virtual int PreparePages(int firstPage);
    virtual void DrawPage(CAoTiskInfo& info);
    virtual void SetParams(const CAoSestParam& params) { Q_UNUSED(params); }
    // Turns the device to the orientation of the page about to be drawn.
    virtual void SetupDC(CAoTiskInfo& info);
    virtual int BuildPages() { return 1; }
    // Why the report has no page after its pages were built, for the clerk; empty when the
    // report does not know.
    virtual QString GetDuvodBezStran() const { return {}; }

    void SetPrint(CAoSestavyPrint* device) { m_print = device; }
    // The window of the page count, which a report that counts at length steps through its
    // own work; none outside the count.
    void SetPrubeh(CDaoProgress* prubeh) { m_prubeh = prubeh; }
    void SetPageOrigin(int x, int y);
    // The firm line of the header (the organisation text of the open data set).
    void SetFirmaText(const QString& text) { m_firmaText = text; }

    int PrvniStrana() const { return m_prvniStrana; }
    int PosledniStrana() const { return m_posledniStrana; }
    int Druh() const { return m_druh; }
    const CAoSestParam& Param() const { return m_param; }
    // When the report object was made: the print time of its pages.
    const COleDateTime& GetCasTisku() const { return m_casTisku; }
    const CBoSestDefinice& Definice() const { return m_definice; }
    // The print shift of the parameters as the print device's page frame takes it.
    CAoPosunTisku GetPosunTisku() const { return {m_param.GetPosunX(), m_param.GetPosunY()}; }

    const CAoSestStrana* GetTiskStrana(const CAoTiskInfo* info) const;

    // The language of the report's texts (as LoadStringJazyk takes it) and its string tables;
    // the constructor with a run context takes the logged-in user's. Where an operation below
    // takes a language, 1 with no tables means the report's own.
    void SetJazyk(quint8 jazyk, const platform::StringTables* modul)
    {
        m_jazyk = jazyk;
        m_jazykModul = modul;
    }
    quint8 GetJazyk() const { return m_jazyk; }
    // The text of a string id in the language (1 with no tables: the report's own).
    QString LoadText(int id, quint8 jazyk = 1, const platform::StringTables* modul = nullptr) const;

    // "n / m" of the report's own pages; with a continuation text "(n / m)..." and that text.
    QString GetStranaText(const CAoTiskInfo& info, const QString& pokracovani = {}) const;
    // The report's period ("Březen 2009", "Leden - Březen 2009"), or "Neuvedené".
    QString GetObdobiText(quint8 jazyk = 1, const platform::StringTables* modul = nullptr) const;
    // The creation and settlement dates as text; "KONTROLNÍ TISK" while the data have none.
    QString GetDatumVytvoreni(quint8 jazyk = 1,
                              const platform::StringTables* modul = nullptr) const;
    QString GetDatumVyuctovani(quint8 jazyk = 1,
                               const platform::StringTables* modul = nullptr) const;
    // The settlement date as text, empty without one.
    QString GetDatumVyuctovaniText() const;

    // Sets the drawing area of the page (print shift and orientation) and draws the header
    // lines, the state of the data, the period, the page number and the print date, and the
    // personal-data notice. Print option 0x4000 leaves out the texts but sets the area.
    void DrawHlavicka(CAoTiskInfo& info, const QString& pokracovani = {}, bool skrytObdobi = false,
                      bool skrytStav = false, quint8 jazyk = 1,
                      const platform::StringTables* modul = nullptr);
    // The same with the titles of the printed page appended to the period line.
    void DrawHlavickaStrany(CAoTiskInfo& info, const CAoSestStrana* strana,
                            const QString& pokracovani = {}, bool skrytObdobi = false,
                            bool skrytStav = false, quint8 jazyk = 1,
                            const platform::StringTables* modul = nullptr);

    // The state of the report's data in the header: paid out or not (pay-out reports: kind 20
    // or list type 4), else when created and settled, or "KONTROLNÍ TISK".
    QString GetStavText(quint8 jazyk = 1, const platform::StringTables* modul = nullptr) const;
    // Whether page n of the report carries the personal-data notice (information bits 0xE0:
    // 0x20 on the first page only, 0x40 on every page, other values on none).
    bool MaUpozorneniOsobniUdaje(int n) const;

    COleDateTime GetDatumVytvoreniDate() const;
    COleDateTime GetDatumVyuctovaniDate() const;
    static COleDateTime GetNow();
    // Whether one of the report's months has the code (year mod 100 x 100 + month).
    bool ObdobiObsahuje(quint16 kod) const;
    // Mode 1: the pay day of the firm in the report's first month (or the month after it when
    // the firm pays after the month), cut to the month's length; other modes the settlement
    // date. Empty when not valid.
    COleDateTime GetDatumVyplaty(int mode) const;
    // The pay date of the mode in token 0 of the text parameters, "KONTROLNÍ TISK" without
    // one; the second form an empty text instead.
    QString GetDatumVyplatyText(quint8 jazyk = 1,
                                const platform::StringTables* modul = nullptr) const;
    QString GetDatumVyplatyText2() const;
    // The due date of a payment code: the settlement date moved by the code's due days in
    // working days; empty without a settlement date or a report data service.
    QString GetDatumSplatnosti(quint16 kodPlatby, qint32 vychoziPrijemce) const;

    // The person handling the report: name and telephone (with " (l. " extension ")"); with
    // `spojit` the telephone joined to the name after ", ".
    void FormatKontakt(QString& jmeno, QString& telefon, bool spojit) const;
    void FormatKontaktEmail(QString& jmeno, QString& telefon, QString& email, bool spojitTelefon,
                            bool spojitEmail) const;
    // As FormatKontakt with the report's overrides of name, telephone, extension and an extra
    // text; the second form builds the name as first name and surname.
    void FormatVyrizuje(QString& jmeno, QString& telefon, bool spojitTelefon,
                        bool spojitText) const;
    void FormatVyrizujeJmeno(QString& jmeno, QString& telefon, bool spojitTelefon,
                             bool spojitText) const;

    // The contact of the logged-in user, as the constructor with a run context takes it.
    struct Kontakt
    {
        QString telefon;
        QString email;
        QString linka;
        QString celeJmeno;
        QString prijmeni;
        QString jmeno;
    };
    const Kontakt& GetKontakt() const { return m_kontakt; }
    const QString& GetFirmaText() const { return m_firmaText; }
    // The employer the report speaks for; null without a run context or organisation.
    const CAoOrganAdresa* GetZamestnavatel() const { return m_zamestnavatel; }
    void SetKontakt(const Kontakt& kontakt) { m_kontakt = kontakt; }

    // What a report may put in place of the contact.
    struct Vyrizuje
    {
        QString jmeno;
        QString cast1;
        QString cast2;
        QString telefon;
        QString linka;
        QString text;
    };
    Vyrizuje m_vyrizuje;
    // The contact from lines 0 to 5 of a parameter text: name, its two parts, telephone,
    // extension and an addition.
    void SetVyrizujeRadky(const QString& text);

    // A footer line 5 mm above the footer of the page the header laid out.
    void DrawPaticka(const CAoTiskInfo& info, const QString& text);

protected:
    // The period state of the report data service the report was handed (its firm, months,
    // user and catalogue); null without a service or before the service was set up.
    CBoCasovyStav* GetCasovyStav() const;
    // The month context of that period state's engine; null without a period state.
    const CBoMesicKontext* FindKontext() const;
    // The current (processed) period of the month handed, else of the period state; none
    // without either.
    std::optional<CAoObdobi> FindAktualniObdobi() const;
    // The organisation of that period state's firm; 0 without a period state.
    qint32 GetOrgFirmy() const;
    // Its wage-component catalogue; Find null without a period state, Get only with one.
    const CBoSlozkyStav* FindSlozky() const;
    const CBoSlozkyStav& GetSlozky() const { return *FindSlozky(); }

    // Rebuilds the print job's current page: `naplnit` fills a copy of the page without its
    // elements, which replaces the page only when complete (a failed read leaves no partial
    // page), and the page is played into the print device at the drawing area's corner.
    // Nothing when the report has no such page.
    template <class Naplnit> void KreslitTiskStranu(const CAoTiskInfo& info, Naplnit naplnit)
    {
        const int index = info.m_nCurPage - PrvniStrana();
        if (index < 0 || static_cast<std::size_t>(index) >= m_definice.PocetStran())
            return;
        CAoSestStrana& strana = m_definice.GetStrana(static_cast<std::size_t>(index));
        CAoSestStrana nova(strana);
        nova.ClearPrvky();
        naplnit(nova);
        strana = nova;
        if (m_print)
            strana.Print(QPoint(info.m_left, info.m_top), *m_print);
    }

    CBoSestDefinice m_definice;
    CAoSestavyPrint* m_print = nullptr;
    CDaoProgress* m_prubeh = nullptr;
    int m_originX = 0;
    int m_originY = 0;
    // Spare values kept for the reports that derive: empty at construction.
    COleDateTime m_datumNavic;
    QVariant m_hodnotaNavic;

private:
    int m_prvniStrana = 0;
    int m_posledniStrana = 0;
    // Language 1 without tables stands for the report's own language and tables.
    void urcitJazyk(quint8& jazyk, const platform::StringTables*& modul) const;
    void vyrizujeZaver(QString& jmeno, QString& telefon, bool spojitTelefon, bool spojitText) const;

    int m_druh;
    CAoSestParam m_param;
    QString m_firmaText;
    // The firm's own text on the protection of personal data, printed in place of the
    // program's notice when the firm has one.
    QString m_textOsobniUdaje;
    CDBSestavy* m_kontext = nullptr;
    std::optional<CAoObdobi> m_aktualni;
    const CAoOrganAdresa* m_zamestnavatel = nullptr;
    COleDateTime m_casTisku;
    Kontakt m_kontakt;
    quint8 m_jazyk = 1;
    const platform::StringTables* m_jazykModul = nullptr;
};

// The months from start to end as text: "Březen 2009", "Leden - Březen 2009",
// "Prosinec 2008 - Březen 2009".
// Month names in the language as LoadStringJazyk takes it.
QString FormatObdobiOdDo(const CAoObdobi& od, const CAoObdobi& po, quint8 jazyk = 1,
                         const platform::StringTables* modul = nullptr);
// Half days in a text: "5" gives "2 a 1/2 dne", an even count the days' text.
QString FormatPulDny(const QString& pulDny);
