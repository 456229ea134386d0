// The word processor's automation object: the few calls the program makes to
// put a text into a new document and to have its spelling checked. No word
// processor can be driven on this platform, so creating the object fails as
// it does where the program is not installed (error 429), unless a test has
// put an implementation in place.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace vb {

class WordProcessor {
public:
    virtual ~WordProcessor() = default;
    virtual void AppShow() = 0;                     // shows the program's window
    virtual void FileNew() = 0;                     // a new empty document becomes the active one
    virtual void Insert(const QString& text) = 0;   // replaces the selection with the text
    virtual void ToolsSpelling() = 0;               // the interactive check; returns when the user is done
    virtual void EditSelectAll() = 0;               // selects the whole document
    virtual QString Selection() = 0;                // the selected text (the document's closing character included)
    virtual void FileClose(int saveOption) = 0;     // 2: close without saving
    virtual void AppClose() = 0;                    // ends the program
};

// Starts the word processor; raises 429 when there is none.
std::shared_ptr<WordProcessor> CreateWordProcessor();

// Tests: the factory CreateWordProcessor uses (empty: none installed).
void SetWordProcessorFactoryForTesting(std::function<std::shared_ptr<WordProcessor>()> factory);

}  // namespace vb
