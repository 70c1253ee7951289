#pragma once
// The help text of one screen as display lines and pages: read from "Languages/<code>/Help/<screen>.txt",
// paragraphs wrapped to the help canvas in the small font, split into pages, and the current page drawn.
// Markers in a line: "c/" centres it, "u/" underlines it, "pagebreak/" ends its page, "blank/" takes a
// line of the page but draws nothing.
#include <list>
#include <string>
#include <vector>

class THelpPage {
public:
    static std::list<std::string> l_page;   // every display line, spacers and fillers included
    static int pagelength;    // lines per page, at least 1
    static int totalpages;    // index of the last page
    static int currentpage;

    // 1 when the current screen's help file was read; 0 (and the log line) when it could not be opened.
    static int LoadHelp();
    static int LoadHelpFile(const std::string& path);
    static int AddToPage(const std::string& text);
    static int DrawHelp();
    // Where a page's first line is drawn on the canvas: the first page's heading on the paper's heading band,
    // every later page below the band.
    static int PageTop(int page);
    static int PagePrevious();
    static int PageNext();
    static int UpdateHelpButtons();
    // The help file of a screen in a language; a code that is not one of the language table's codes, or
    // holds anything but letters, digits, "_" and "-", reads as "en".
    static std::string HelpPath(const std::string& screenName, const std::string& language);
    // The lines of the current page as drawn: markers removed, fillers and skipped lines left out.
    static std::list<std::string> PageLines(int page);
    // A drawn line where DrawHelp puts it on the canvas: its left edge, its top and its width.
    struct TLine {
        std::string text;
        int x = 0, y = 0, w = 0;
        bool underlined = false;
    };
    static std::vector<TLine> PageLayout(int page);
};
