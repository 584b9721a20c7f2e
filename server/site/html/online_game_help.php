<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Online games: help - Morvanti Games</title></head>
<body>
<h1>Online games: help</h1>
<p>Choose <b>Online Game</b>, then log in with your user name and password, or as a guest. In the lobby pick a game and a room; create a table and wait for players, or join or watch a table from the list.</p>
<p>The host fills the seats and presses <b>Start</b>; empty seats are played by the computer. Chat with the line under the table.</p>
<p id="t171"><b>Forgot your password?</b> This test server keeps no e-mail service: ask whoever runs it to register you again.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
