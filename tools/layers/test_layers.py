"""The direction check lets the layers' own includes through and names every one against them."""

import tempfile
import unittest
from pathlib import Path

import layers

NAPKIN = "src/scenes/rooms/kitchen/napkin.cpp"


class LayersTest(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(root) / name).write_text(text)
            return layers.check(root)

    def test_includes_along_the_direction_pass(self):
        allowed = [
            ("scenes/rooms/kitchen/napkin.cpp", "scenes/rooms/kitchen/napkin.h"),
            ("scenes/rooms/kitchen/napkin.cpp", "scenes/common/sway.h"),
            ("scenes/rooms/kitchen/napkin.cpp", "sdk/api/ksdk.h"),
            ("scenes/front/menu.cpp", "scenes/front/game_select.h"),
            ("scenes/common/sway.cpp", "platform/render/display.h"),
            ("sdk/ui/button.cpp", "sdk/core/net_request.h"),
            ("sdk/root/root.cpp", "platform/scene/engine.h"),
            ("platform/net/http.cpp", "platform/backends/curl_worker.h"),
            ("app/window_loop.cpp", "platform/backends/sdl_audio.h"),
            ("app/kit.h", "standins/device/standin_plugin.h"),
            ("app/game.cpp", "scenes/games/jump/jump.h"),
            ("standins/server/endpoints.cpp", "platform/storage/json.h"),
        ]
        for source, included in allowed:
            with self.subTest(source=source, included=included):
                self.assertIsNone(layers.problem(source, included))

    def test_includes_against_the_direction_are_named(self):
        refused = [
            ("scenes/rooms/kitchen/napkin.cpp", "scenes/rooms/bathroom/duck.h", "a scene includes no other scene"),
            ("scenes/games/jump/jump.cpp", "scenes/front/menu.h", "a scene includes no other scene"),
            ("scenes/common/sway.cpp", "scenes/games/jump/jump.h", "scenes/common may not include scenes/games/jump"),
            ("sdk/core/ksdk.cpp", "sdk/ui/button.h", "sdk/core may not include sdk/ui"),
            ("sdk/api/ksdk.h", "framework/flow/level.h", "sdk/api may not include framework"),
            ("framework/flow/level.cpp", "sdk/core/ksdk.h", "framework may not include sdk/core"),
            ("platform/render/display.cpp", "sdk/api/ksdk.h", "platform may not include sdk/api"),
            ("scenes/rooms/kitchen/napkin.cpp", "platform/backends/sdl_audio.h",
             "scenes/rooms/kitchen may not include platform/backends"),
            ("sdk/root/root.cpp", "standins/device/standin_plugin.h", "only app, tools and tests know standins"),
            ("platform/net/http.cpp", "app/settings.h", "platform may not include app"),
        ]
        for source, included, why in refused:
            with self.subTest(source=source, included=included):
                self.assertEqual(layers.problem(source, included), why)

    def test_each_fault_is_one_line_with_file_and_line(self):
        errors = self.check({
            NAPKIN: '#include "scenes/rooms/kitchen/napkin.h"\n#include <SDL.h>\n#include "scenes/rooms/bathroom/duck.h"\n',
            "src/platform/audio/mixer.cpp": "#include <SDL2/SDL_mixer.h>\n  #  include <curl/curl.h>\n",
            "src/platform/backends/sdl_audio.cpp": "#include <SDL.h>\n#include <libavcodec/avcodec.h>\n",
            "src/sdk/core/ksdk.cpp": '#include "playtest/driver.h"\n#include <fmt/format.h>\n',
            "tools/playtest/driver.cpp": '#include "standins/server/standin_server.h"\n#include <GLES3/gl3.h>\n',
            "tests/platform/audio/audio_test.cpp": "#include <SDL_mixer.h>\n",
        })
        self.assertEqual(errors, [
            "src/platform/audio/mixer.cpp:1: <SDL2/SDL_mixer.h>: only platform/backends includes SDL, GL, curl or libav",
            "src/platform/audio/mixer.cpp:2: <curl/curl.h>: only platform/backends includes SDL, GL, curl or libav",
            f"{NAPKIN}:2: <SDL.h>: only platform/backends includes SDL, GL, curl or libav",
            f'{NAPKIN}:3: "scenes/rooms/bathroom/duck.h": a scene includes no other scene',
            'src/sdk/core/ksdk.cpp:1: "playtest/driver.h": src/ knows nothing of tools/',
            "tools/playtest/driver.cpp:2: <GLES3/gl3.h>: only platform/backends includes SDL, GL, curl or libav",
        ])

    def test_quoted_names_are_found_as_the_compiler_finds_them(self):
        errors = self.check({
            NAPKIN: '#include "napkin.h"\n#include "../bathroom/duck.h"\n#include "SDL2/SDL.h"\n'
                    '#include "../../../../tools/playtest/driver.h"\n#include "../../common/sway.h"\n',
            "src/scenes/rooms/kitchen/napkin.h": "",
            "src/scenes/rooms/bathroom/duck.h": "",
            "src/scenes/common/sway.h": "",
            "src/platform/backends/sdl_audio.cpp": '#include "SDL.h"\n',
            "tools/playtest/driver.h": "",
        })
        self.assertEqual(errors, [
            f'{NAPKIN}:2: "../bathroom/duck.h": a scene includes no other scene',
            f'{NAPKIN}:3: "SDL2/SDL.h": only platform/backends includes SDL, GL, curl or libav',
            f'{NAPKIN}:4: "../../../../tools/playtest/driver.h": src/ knows nothing of tools/',
        ])

    def test_the_checkout_keeps_the_direction(self):
        self.assertEqual(layers.check(Path(__file__).resolve().parents[2]), [])


if __name__ == "__main__":
    unittest.main()
