#pragma once

#include "common/CAoSestParam.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "reports/CBoExportTxt.h"
#include "reports/MistoZnaku.h"
#include "reports/RadekTextu.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CBoCasovyStav;
class CBoExportPripravna;
class CBoExportTxtInfo;
class CBoSlozkyStav;
class CBoSestavyVystup;
class CDaoProgress;
class CDBSestavy;

// The base of the export writers: the report's parameters, its data and the export settings,
// with the texts the drivers show (title in the progress window, success and failure texts)
// and the text pipeline every byte of a text export passes: the code page of the report's
// options, upper case on request, the line end held back until something follows it, form
// feeds and the chosen pages. A writer writes the formats it overrides; the others fail (0).
class CBoExport : public CBoExportTxt
{
public:
    CBoExport(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);
    ~CBoExport() override = default;

    // The text of the writer's medium; empty for writers without one.
    virtual QString GetMediumText() const { return {}; }
    // 1 when written, 0 when not.
    virtual int ExportTxt(bool disketa, CDaoProgress* prubeh);
    // 1 on success.
    virtual int ExportXml(bool disketa, CDaoProgress* prubeh);
    // Non-zero on success.
    virtual int ExportPdf(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup);
    // The data-warehouse feed; non-zero on success.
    virtual int WriteDwh(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup);
    // The format code of the writer's medium; 0 for writers without one.
    virtual quint16 GetFormatMedia() const { return 0; }
    // The output path: the settings' file name in their folder (made when missing unless
    // `bezKontroly`), or the printer port.
    virtual void SetFilePath(const QString& nazev, bool bezKontroly, int rezerva);

    // The first line of the report's display text (the report's name).
    QString NazevSestavy() const;

    // The pipeline: an empty text writes nothing; a text equal to the line end, or ending
    // with it, holds its line end back until another text follows; a lone "\f" goes out as
    // "\f\r" in place of a held-back line end.
    void WriteText(const QString& text);
    // The same bytes as WriteText of the line end `pocet` times: empty lines.
    void WriteKonceRadku(int pocet);
    // A line written many times: its text and its bytes, made once.
    struct HotovyRadek
    {
        QString text;
        QByteArray bajty;
        // The line end and the bytes once for each line after the first of those the line was
        // made to be written at once.
        QByteArray opakovane;
        // A text the pipeline has to look into (empty, or with a line feed or a form feed).
        bool obecny = true;
    };
    // `opakovani`: the most lines of it written at once (WriteHotovyRadek with a count), whose
    // bytes are then made once too.
    HotovyRadek PripravitRadek(const QString& text, int opakovani = 1) const;
    // The same bytes as WriteText(text) and WriteText of the line end, the line's bytes
    // copied as they were made.
    void WriteHotovyRadek(const HotovyRadek& radek);
    // The same bytes as WriteHotovyRadek(radek) `pocet` times.
    void WriteHotovyRadek(const HotovyRadek& radek, int pocet);
    // The same bytes as WriteText(text) and WriteText of the line end.
    void WriteRadekTextu(QStringView text);
    void WriteResText(int id);
    void WriteLine(const QString& text);
    void WriteResLine(int id);
    // Ends the output: the last page of a printer ends with a form feed, a file with its held
    // line end; the page count starts again. False when the output could not be completed.
    bool Finish();
    // One column of the width: the label on the left, the value on the right. A value that
    // does not fit becomes "#" characters, and the value is kept in the overflow list.
    QString FormatField(const QString& label, const QString& value, int width, int valueWidth,
                        bool zalomit);
    // The same field appended to `cil`: a QString, or a RadekTextu (a line made in room of its
    // own, for a writer that lays out many fields a line). `cisty`: the caller knows that
    // neither the label nor the value holds a tab or lies in the line, and the field takes them
    // as they are without looking (a writer whose fields are parts of a text of its own asks
    // that text once, e.g. as it splits it with GetSubStringsTrimViewMaTab).
    template <typename Radek>
    void FormatFieldDo(Radek& cil, QStringView label, QStringView value, int width, int valueWidth,
                       bool zalomit, bool cisty = false);
    // A value shown with one character after it (a blank, the frame's bar), without a text
    // made for the two.
    struct HodnotaSKoncem
    {
        QStringView text;
        char16_t konec;
    };
    // The same field of the value `value.text` followed by `value.konec`.
    template <typename Radek>
    void FormatFieldDo(Radek& cil, QStringView label, HodnotaSKoncem value, int width,
                       int valueWidth, bool zalomit, bool cisty = false);
    // The bytes of a file added into a 16-bit sum; 0 for a printer port.
    quint16 GetFileChecksum(const QString& cesta) const;

    // Whether the writer stops when the clerk presses Cancel in its progress window (the window
    // then shows the button).
    bool IsZrusitelny() const { return m_zrusitelny; }

    // The values that did not fit their fields: context, then the value, "\n" and its field.
    const std::vector<std::pair<QString, QString>>& GetPreteceni() const { return m_preteceni; }
    int GetStrana() const { return m_strana; }

    QString m_titul;
    // The caption of the progress window when the writer names its own; the title otherwise.
    QString m_titulPrubehu;
    QString m_uspech;
    QString m_chyba;
    CDaoProgress* m_prubeh = nullptr;

protected:
    // The period state of the report data service the writer was handed (its firm, months,
    // configuration and catalogue); null before the service was set up.
    CBoCasovyStav* GetCasovyStav() const;
    // The wage-component catalogue of that period state's month context; Find null without
    // one, Get only with one.
    const CBoSlozkyStav* FindSlozky() const;
    const CBoSlozkyStav& GetSlozky() const { return *FindSlozky(); }

    // A failure of the output: the reason, when one is known, on a line of its own after the
    // failure text; 0.
    int Nezdar(const QString& duvod);
    // A run of several documents that failed after `ulozeno` of them were put in their folder
    // `slozka`: with any kept, the failure text's first line becomes `zahlavi` (the export not
    // finished) and a last line says how many documents stay and from which one on nothing
    // was written (`nezapsany`); 0.
    int NezdarPoUlozenych(int ulozeno, const QString& zahlavi, const QString& slozka,
                          const QString& nezapsany);
    // One item written: the progress window steps; a Cancel the clerk pressed in it (looked
    // at as CBoZruseniPrubehu looks) stops the writer by CBoExportZruseni with the text of it,
    // and the output fails leaving nothing of it. A writer that steps so says it in its
    // constructor (m_zrusitelny).
    void KrokPrubehu();
    // The Cancel poll of KrokPrubehu alone, for a writer that steps its window otherwise.
    void ZkontrolovatZruseni();
    // The run's items: the window's range 0 to `kroku`, and the polls of KrokPrubehu counted
    // against them (a run of a few items is then polled after each).
    void ZacitKroky(int kroku);
    // The polls alone counted against `dotazu` items, the window's range set otherwise.
    void ZacitDotazy(int dotazu);
    bool m_zrusitelny = false;
    // The run writes several files: a Cancel tells the clerk that the earlier files stay, not
    // the earlier file.
    bool m_viceSouboru = false;
    // The bytes of a text as the options ask: Windows-1250, OEM 852, plain ASCII or Kamenický.
    QByteArray Zakodovat(const QString& text) const;
    // One whole output: opened, written by `zapis`, finished; 1 when written. When it cannot
    // be opened, `zapis` fails (CBoExportChyba) or the output cannot be completed, nothing is
    // left of it, the reason follows the failure text and the result is 0.
    int ZapisVystup(const std::function<void()>& zapis);
    // A second file of the output, `nazev` in the settings' folder, written as ZapisVystup
    // writes; the output path stays the first file's, which the driver shows.
    int ZapisDalsiSoubor(const QString& nazev, const std::function<void()>& zapis);
    // The clerk's choice of output: unless the settings are already confirmed, the file
    // `soubor` in `slozka` is proposed; then the export settings dialog (line width `sirka`,
    // 0 for none). True when the output goes to a printer.
    bool ZvolitVystup(const QString& soubor, const QString& slozka, int sirka = 0);
    // One output of several files, each at its path below the base folder (`podslozka` of
    // `slozka`, or `slozka` itself), written by its `zapis`.
    struct VystupSouboru
    {
        QString relativni;
        std::function<void()> zapis;
    };
    // A printer port gets them one after another. Files are written into the private folder
    // of `slozka` and put in together only when every one is complete, each replacing the
    // file of its own name below the base folder `zaklad`, the subfolders opened or made
    // without following a link; the output path is then `zaklad`. With `jenTyto` `zaklad` is the
    // export's own folder of this output: the files an earlier run recorded there and this
    // one does not write again (an earlier run's notice nobody must send again) are taken away
    // in the same commit, those still as that run wrote them, a read-only one only when the
    // overwrite question agrees; whatever else lies below it stays. Otherwise nothing else is
    // removed. 1 when written; a failure leaves the earlier files as they were.
    int ZapisVystupy(const QString& slozka, const QString& podslozka,
                     const std::vector<VystupSouboru>& vystupy, bool jenTyto = false);
    // Whether the read-only file of an earlier run at `cesta` may be taken away with its set:
    // the clerk's yes to the question naming it.
    bool SmiOdebratJenKeCteni(const QString& cesta) const;
    // The path at which a file of a run of several files, `relativni` below the staging
    // folder's base, is written until the run moves its files in (PresunoutPripravene).
    // CBoExportChyba when a link stands under the file's name (the move would replace the link
    // where the clerk meant the file it leads to) or the staging folder cannot be made. The
    // messages of the output at that path name the file's place below the base.
    QString PripravitSoubor(CBoExportPripravna& pripravna, const QString& relativni);
    // Moves every staged file onto its place; CBoExportChyba naming the first that cannot be.
    static void PresunoutPripravene(CBoExportPripravna& pripravna);

    CAoSestParam m_param;
    CDBSestavy& m_data;
    CBoExportTxtInfo& m_info;
    qint32 m_subjektId = 0;
    quint8 m_typSestavy = 0;
    quint16 m_informace = 0;
    QString m_kontextPreteceni;

private:
    // The field of FormatFieldDo for either kind of line and of value.
    template <typename Radek, typename Hodnota>
    void ZapsatPole(Radek& cil, QStringView label, const Hodnota& value, int width, int valueWidth,
                    bool zalomit, bool cisty);
    void WriteRaw(QStringView text);
    // A line: its bytes when given (a line without line feeds and form feeds), else `text`
    // encoded; false, with nothing written, when `text` is encoded and holds a line feed or a
    // form feed.
    bool ZapsatRadekBajtu(QStringView text, const QByteArray* bajty);
    // The bytes of the text as Zakodovat gives them, each line feed first turned into CR LF
    // when `crlf`, appended to `cil`.
    void ZakodovatDo(QStringView text, bool crlf, MistoZnaku<char>& cil) const;
    // The same for a line, after CR LF when `konecRadku`; false, with nothing appended, when
    // the text holds a line feed or a form feed.
    bool ZakodovatRadekDo(QStringView text, bool konecRadku, MistoZnaku<char>& cil) const;
    // Whether the medium takes its texts in OEM 852 whatever the options say.
    bool MediumOem() const;
    // The page state of a new output.
    void ZacitVystup();

    // The poll of the window m_prubeh was when it was made.
    std::optional<CBoZruseniPrubehu> m_zruseni;
    CDaoProgress* m_oknoZruseni = nullptr;
    bool m_nahoreStrany = false;
    bool m_cekaKonecRadku = false;
    int m_strana = 1;
    std::vector<std::pair<QString, QString>> m_preteceni;
};
