#include "minigames/darts/TDart_Outs.h"

#include "services/TableFields.h"

std::list<TDart_OutsPtr> TDart_Outs::list_1;
std::list<TDart_OutsPtr> TDart_Outs::list_2;
std::list<TDart_OutsPtr> TDart_Outs::list_3;

TDart_OutsPtr TDart_Outs::FromLine(const std::string& line) {
    auto out = std::make_shared<TDart_Outs>();
    const size_t c1 = line.find(',');
    const size_t c2 = c1 == std::string::npos ? std::string::npos : line.find(',', c1 + 1);
    const size_t c3 = c2 == std::string::npos ? std::string::npos : line.find(',', c2 + 1);
    if (c1 != std::string::npos) {
        out->remainingscore = FieldInt(line.substr(0, c1));
        out->outstring = line.substr(c1 + 1);
    }
    if (c2 != std::string::npos) out->target[0] = line.substr(c1 + 1, c2 - c1 - 1);
    if (c3 != std::string::npos) out->target[1] = line.substr(c2 + 1, c3 - c2 - 1);
    const size_t last = c3 != std::string::npos ? c3 : c2 != std::string::npos ? c2 : c1;
    out->target[2] = last == std::string::npos ? line : line.substr(last + 1);
    return out;
}
