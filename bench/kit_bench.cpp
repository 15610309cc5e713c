// The main-thread cost of the kit's configuration: reading the common document into the
// kit, and decoding the menu-ad picture (done on a download thread, measured here).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kit/AdManager.h"
#include "kit/XMLReader.h"
#include "platform/core/World.h"
#include "platform/net/PictureDecoder.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Parsing the sample common document and applying it, steps 1 to 17 (the picture chain
// it would start is left out: the reader has no world to run it in here).
void BM_ApplyCommonDocument(benchmark::State& state) {
    std::string text = ReadFile(std::string(SR_DATA_DIR) + "/config/ads2018/allcomman.xml");
    size_t mg = text.find("<moregames");
    text.erase(mg, text.find("/>", mg) + 2 - mg);
    sr::World world;
    sr::World::setCurrent(&world);
    sr::GameObject* go = world.CreateGameObject("Kit");
    auto* m = go->AddComponent<sr::AdManager>();
    auto* reader = go->AddComponent<sr::XMLReader>();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_string(text.c_str());
        benchmark::DoNotOptimize(reader->ApplyCommon(doc.child("GameData"), *m));
    }
    sr::World::setCurrent(nullptr);
}
BENCHMARK(BM_ApplyCommonDocument);

void BM_DecodeMenuAdPicture(benchmark::State& state) {
    std::string png = ReadFile(std::string(SR_DATA_DIR) + "/config/pictures/menuad.png");
    for (auto _ : state) {
        sr::DecodedPicture pic;
        benchmark::DoNotOptimize(sr::PictureDecoder::Decode(png, 4096, pic));
        benchmark::DoNotOptimize(pic.rgba.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024 * 400 * 4);
}
BENCHMARK(BM_DecodeMenuAdPicture);

}  // namespace
