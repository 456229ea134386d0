#include "platform/word_processor.h"

#include "platform/errors.h"

namespace vb {

namespace {
std::function<std::shared_ptr<WordProcessor>()> g_factory;
}

std::shared_ptr<WordProcessor> CreateWordProcessor()
{
    if (!g_factory)
        Raise(errCannotCreateObject);
    std::shared_ptr<WordProcessor> object = g_factory();
    if (!object)
        Raise(errCannotCreateObject);
    return object;
}

void SetWordProcessorFactoryForTesting(std::function<std::shared_ptr<WordProcessor>()> factory)
{
    g_factory = std::move(factory);
}

}  // namespace vb
