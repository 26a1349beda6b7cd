#pragma once

#include "app/CZulpasZruseniPrubehu.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

#include <memory>

// The progress window of the clerk's archive or restore: the thousandths the job reports move
// its bar, and its "Storno" stops the job. The job asks far more often than a window can show,
// so the button is polled once in the window's own interval of drained events or when the bar
// moved by a percent; the bar's steps drain them at that pace themselves.
class CZulpasArchivPrubeh
{
public:
    // The window is shown at once, with its Cancel button, under the caption `titulId`.
    CZulpasArchivPrubeh(std::unique_ptr<CDaoProgress> okno, int titulId);
    ~CZulpasArchivPrubeh();
    CZulpasArchivPrubeh(const CZulpasArchivPrubeh&) = delete;
    CZulpasArchivPrubeh& operator=(const CZulpasArchivPrubeh&) = delete;

    // The question the job asks; valid while the object lives.
    CDaoArchivPrubeh Sledovani();
    // Whether the clerk pressed Cancel and the job was told to stop.
    bool Zruseno() const { return m_zruseni.Zruseno(); }

private:
    bool krok(int promile);

    std::unique_ptr<CDaoProgress> m_okno;
    CZulpasZruseniPrubehu m_zruseni;
    int m_promile = 0;
};
