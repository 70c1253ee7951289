#pragma once
// One layout file read node by node. Once a read has not given a node (the end, or an error at a spot that is
// not well-formed) every later read gives that same result: the parser may still hold nodes it built past the
// fault, and none of them may be taken for the file's content.
#include <string>

class LayoutTextReader {
public:
    static constexpr int ELEMENT = 1;
    static constexpr int END_TAG = 15;

    // Opens only a regular file: a FIFO or device at a layout's name would hold the reader for ever.
    explicit LayoutTextReader(const std::string& path);
    ~LayoutTextReader();
    LayoutTextReader(const LayoutTextReader&) = delete;
    LayoutTextReader& operator=(const LayoutTextReader&) = delete;

    bool IsOpen() const { return reader_ != nullptr; }
    int Read();   // 1 a node was read, 0 the end of the document, -1 an error
    int NodeType() const;
    std::string LocalName() const;
    bool IsEmptyElement() const;
    // The libxml2 reader, for the attributes of the element it stands on.
    void* Handle() const { return reader_; }

private:
    void* reader_ = nullptr;
    int last_ = 1;
};
