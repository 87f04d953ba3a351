#!/usr/bin/env python3
"""Writes rireki_three_generations.txt: the run log expected for the scripted run in
GenerationClockTest (three generations, an older-generation parent, 1 h 2 min 5 s in all).
Written by hand from the log's layout and encoded with Python's own cp932 codec, so the
expected bytes do not come from the code under test."""
lines = [
    "完成までにかかった世代数 :   2世代", "",
    "完成までにかかった時間 : 1時間 2分 5秒", "", "", "",
    " ------- 0世代目 （1分15秒）-------", "", "",
    "　　選択した個体(2個)", "",
    "　　　No. 4( 0世代目)", "",
    "　　　No.11( 0世代目)", "",
    "", "",
    " ------- 1世代目 （60分0秒）-------", "", "",
    "　　選択した個体(3個)", "",
    "　　　No. 1( 1世代目)", "",
    "　　　No. 6( 0世代目)", "",
    "　　　No.24( 1世代目)", "",
    "", "",
    " ------- 2世代目 （0分50秒）-------", "", "",
    "　　最後に出力した個体", "",
    "　　　No.12( 2世代目)", "",
    "", "",
]
# Each "" above marks one line break after the text before it.
out = "".join("\r\n" if s == "" else s for s in lines)
with open("rireki_three_generations.txt", "wb") as f:
    f.write(out.encode("cp932"))
