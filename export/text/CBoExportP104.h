#pragma once

#include "reports/CBoExport.h"

#include <QString>
#include <QtGlobal>

struct CAoP104Radek;
struct CAoP104TarRadek;

// The quarterly statement on employees and wage funds in education, form "P 1-04", as
// tab-separated text with quoted texts: P_1-04.TXT with a line per establishment, and, when
// the run counted salary grades, a second file of part IV of the form with a line per tariff
// row. The figures are thousandths and are written with three decimals and a decimal comma.
class CBoExportP104 : public CBoExport
{
public:
    CBoExportP104(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The file name of the stem: "<stem>-<the definition's text>" when it has one, the
    // extension (".TXT" unless set), every blank an "_".
    QString SetNazevSouboru(const QString& kmen);
    // The name of the part IV file from the settings' name: the part suffix before its first
    // ".", what follows ".TXT" (when it holds one) kept as the extension.
    QString GetNazevOddilu(const QString& nazev);
    // "0" for 0, otherwise the thousandths with three decimals and a decimal comma; then the
    // separator.
    void AddCislo(qint32 hodnota, QString& radek) const;
    void AddText(const QString& text, QString& radek) const;

    QString m_nazevSouboru;

private:
    void AddHlavicka(QString& radek) const;
    void AddHlavickaTar(QString& radek) const;
    QString RadekZarizeni(const CAoP104Radek& zarizeni) const;
    // Empty for a row whose grades 1 to 12 add up to nothing: it is not written.
    QString RadekTarifu(const CAoP104TarRadek& tarif) const;
    void Krok() const;

    QString m_nazevFormulare = QStringLiteral("P 1-04");
    QString m_oddelovac = QStringLiteral("\t");
    QString m_nazevCasti = QStringLiteral(" Oddil IV");
    QString m_pripona;
    QString m_ico;
};

// A statistics value of thousandths: "0" for 0, otherwise three decimals and a decimal comma
// ("1,234", "-0,500"), whole thousandths, so no rounding can move a digit.
QString FormatTisicinyP104(qint32 hodnota);
