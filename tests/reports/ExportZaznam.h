#pragma once

// What an export run showed the clerk, and its PDF files read back.

#include "common/Transliterace.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoExportTxtInfo.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <memory>

namespace dukaz {

// PDF files read back.
inline int pocetStranPdf(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray obsah = soubor.readAll();
    if (!obsah.startsWith("%PDF-"))
        return -1;
    static const QRegularExpression strana(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(obsah).count(strana));
}

// The text of one page of a PDF file as pdftotext reads it, without diacritics (the print
// device drops them outside a Czech locale) and with runs of blanks made one.
inline QString textStrany(const QString& cesta, int strana)
{
    QProcess p;
    const QString cislo = QString::number(strana);
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), cislo,
                                          QStringLiteral("-l"), cislo, cesta, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return {};
    return RemoveDiakritika(QString::fromUtf8(p.readAllStandardOutput())).simplified();
}

inline QString bez(const char* text)
{
    return RemoveDiakritika(QString::fromUtf8(text));
}

// The export windows as a list of what the user was shown.
class ExportOkno : public CBoExportOkno
{
public:
    // The window the writers step: `prubeh` of the window (none without one), whose Cancel
    // button the window shows when it is asked for (`zrusitelne`).
    class Prubeh : public CBoExportPrubeh
    {
    public:
        explicit Prubeh(ExportOkno& okno) : m_okno(okno) {}
        void Otevrit() override {}
        void SetZrusitelny(bool zrusitelny) override { m_okno.zrusitelne << zrusitelny; }
        void SetMessage(const QString&) override {}
        void SetStep(int) override {}
        void SetRange(int, int) override {}
        void StepIt() override {}
        void StepToEnd() override {}
        CDaoProgress* Progress() override { return m_okno.prubeh; }

    private:
        ExportOkno& m_okno;
    };

    void Zprava(const QString& text) override { zpravy << text; }
    void Upozorneni(const QString& text) override { zpravy << text; }
    void ExportovanySoubor(const QString& text, const QString& cesta, bool) override
    {
        zpravy << text;
        soubory << cesta;
    }
    std::unique_ptr<CBoExportPrubeh> Prubeh(const QString& titul) override
    {
        tituly << titul;
        return std::make_unique<class Prubeh>(*this);
    }
    // The pages typed into the settings dialog, when any, and the split chosen there.
    bool NastaveniExportu(CBoExportTxtInfo& info) override
    {
        if (!stranky.isEmpty())
            info.m_intervaly.Parse(stranky);
        info.m_rozdeleni = rozdeleni;
        return true;
    }
    QString UlozenyCil(quint16) override { return {}; }

    QStringList zpravy;
    QStringList soubory;
    // The captions of the progress windows opened, and whether each had a Cancel button.
    QStringList tituly;
    QList<bool> zrusitelne;
    CDaoProgress* prubeh = nullptr;
    QString stranky;
    // 0 one file, 1 a file per employee, 2 a file per page title.
    int rozdeleni = 0;
};

// A run through the settings dialog the window answers, and the message the clerk is shown.
struct PripadOkna
{
    ExportOkno* okno;
    const char* zprava;
};

// The clerk chooses a printer port in the export settings; `zarizeni`, when given, stands for
// the port's device.
class PortOkno : public ExportOkno
{
public:
    explicit PortOkno(int cil, const QString& zarizeni = {}) : m_cil(cil), m_zarizeni(zarizeni) {}
    bool NastaveniExportu(CBoExportTxtInfo& info) override
    {
        info.m_cil = m_cil;
        info.SetPortDevice(m_cil, m_zarizeni);
        return true;
    }

private:
    int m_cil;
    QString m_zarizeni;
};

} // namespace dukaz
