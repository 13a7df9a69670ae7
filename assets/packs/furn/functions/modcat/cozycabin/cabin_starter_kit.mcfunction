# Enough to raise a first cabin and furnish it: logs for walls and benches, wool, iron and light.
give @s oak_log 32
give @s white_wool 8
give @s iron_ingot 6
give @s torch 16
# Plain text: a behaviour pack's language files name only the pack itself, never a message.
tellraw @s {"rawtext":[{"text":"Your cabin starter kit is in your inventory."}]}
